/*
 * Runs one thumbnail job, sending the reply before the repaint request so that the repaint can
 * find it.
 */
#include "app/media/preview.h"

namespace stillreel {

void preview_worker(ThumbKey key, const ThumbReader& reader, const Sender<ThumbReply>& replies,
                    const std::function<void()>& request_repaint) {
    SharedPicture picture = reader(key.path);
    replies.send({std::move(key), std::move(picture)});
    request_repaint();
}

} // namespace stillreel
