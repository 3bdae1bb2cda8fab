/*
 * Paints one frame of the interface and its videos with Direct3D 11 and presents it. paint_frame
 * fits the surface to the window, and draw_frame runs a FramePainter that lives for that one
 * frame. It clears the back buffer, uploads interface textures, and then either has the engine
 * write a lone main video straight into the back buffer or copies new frames into slot textures
 * and draws the primitives in order. Textures, buffers and copied frames stay in the PaintPipeline
 * from frame to frame.
 */
#include "app/win_shell/d3d11_painter.h"

#include "app/win_shell/log_target.h"
#include "app/win_shell/monitor.h"
#include "kit/base/environment.h"
#include "kit/base/log.h"

#include <cstring>
#include <span>

#include <mfmediaengine.h>

namespace stillreel {
namespace {

constexpr UINT BYTES_PER_PIXEL = 4;
// Counted in elements, not bytes; write_geometry multiplies by the element's size.
constexpr std::size_t FEWEST_VERTICES = 4096, FEWEST_INDICES = 8192;

/// Keeps the engines' threads off the shared context, so that they cannot change what is bound between two calls.
class ContextLock {
public:
    // The lock is held until the destructor runs. If the device lacks the interface, multithread_
    // stays null and neither Enter nor Leave is called.
    explicit ContextLock(const MediaDevice& device) {
        if (SUCCEEDED(device.device.As(&multithread_)))
            multithread_->Enter();
    }
    ~ContextLock() {
        if (multithread_)
            multithread_->Leave();
    }

private:
    ComPtr<ID3D10Multithread> multithread_;
};

/// One call of `draw_frame`.
class FramePainter {
public:
    // With 3 pixels per point and a surface scale of 2, scale_ is 1.5, and a back buffer 1920 wide
    // spans 1280 points. target_size_ is computed from scale_, so scale_ must stay declared before
    // it.
    FramePainter(WindowSurface& surface, PaintPipeline& pipeline, const gui::Drawing& drawing)
        : surface_(surface), pipeline_(pipeline), drawing_(drawing), device_(*pipeline.device->device.Get()),
          context_(*pipeline.device->context.Get()), scale_(drawing.pixels_per_point / surface.scale),
          target_size_(gui::Vec2(surface.size.width, surface.size.height) / scale_) {}

    Result<> paint(gui::TextureChanges& changes) {
        constexpr float BLACK[] = {0, 0, 0, 1};
        // What no primitive or video covers stays black.
        context_.ClearRenderTargetView(surface_.view.Get(), BLACK);
        // Done even when only the video is shown, so that ui_textures is up to date for the meshes
        // of later frames.
        RETURN_IF_ERROR(upload_textures(changes.set));
        if (!copy_video_directly()) {
            // Copying uses the same context, so it comes before anything is bound.
            RETURN_IF_ERROR(copy_video_frames());
            RETURN_IF_ERROR(draw_primitives());
        }
        // Textures go only after the drawing, because this frame's meshes may still use them. When
        // a step above fails, the list stays in `changes`; on success the exchange empties it, so
        // that no texture is freed twice.
        for (const gui::TextureId id : std::exchange(changes.free, {}))
            pipeline_.ui_textures.erase(id);
        return {};
    }

private:
    /// In back-buffer pixels, and inside the back buffer.
    PixelRect to_target(gui::Rect rect) const {
        // Clamping turns a rectangle wholly outside the back buffer into an empty one, which the
        // callers test for. At scale 1.5, 10 points become pixel 15.
        const auto pixel = [&](float points, int limit) {
            return std::clamp(round_to_pixels(points * scale_), 0, limit);
        };
        const auto [width, height] = surface_.size;
        return {pixel(rect.left, width), pixel(rect.top, height), pixel(rect.right, width), pixel(rect.bottom, height)};
    }

    // `more_binds` adds to the shader binding that each texture gets. With null `pixels` the
    // contents start undefined, as they do for a video slot until its first copy.
    Result<SampledTexture> create_texture(std::string_view what, VideoSize size, DXGI_FORMAT format, UINT more_binds,
                                          const D3D11_SUBRESOURCE_DATA* pixels) {
        const D3D11_TEXTURE2D_DESC description{
            .Width = size.width,
            .Height = size.height,
            .MipLevels = 1,
            .ArraySize = 1,
            .Format = format,
            .SampleDesc = {.Count = 1},
            .Usage = D3D11_USAGE_DEFAULT,
            .BindFlags = D3D11_BIND_SHADER_RESOURCE | more_binds,
        };
        SampledTexture created;
        RETURN_IF_ERROR(check(std::format("CreateTexture2D ({})", what),
                              device_.CreateTexture2D(&description, pixels, &created.texture)));
        RETURN_IF_ERROR(check(std::format("CreateShaderResourceView ({})", what),
                              device_.CreateShaderResourceView(created.texture.Get(), nullptr, &created.view)));
        return created;
    }

    Result<> upload_texture(const gui::TextureUpload& upload) {
        const RgbaImage& image = *upload.image;
        // Direct3D refuses a texture without width or height, so an empty image counts as done.
        if (image.width == 0 || image.height == 0)
            return {};
        const D3D11_SUBRESOURCE_DATA pixels{image.pixels.data(), image.width * BYTES_PER_PIXEL};
        // An upload without an offset is a whole image and replaces the texture of that id. One
        // with an offset patches an existing texture, and is skipped when the id is unknown.
        if (!upload.offset) {
            const auto texture =
                create_texture("ui", {image.width, image.height}, DXGI_FORMAT_R8G8B8A8_UNORM, 0, &pixels);
            RETURN_IF_ERROR(texture);
            pipeline_.ui_textures[upload.id] = *texture;
        } else if (const auto found = pipeline_.ui_textures.find(upload.id); found != pipeline_.ui_textures.end()) {
            const auto [x, y] = *upload.offset;
            // Right and bottom are exclusive: an image 16 wide at x 32 covers 32 up to 48.
            const D3D11_BOX box{x, y, 0, x + image.width, y + image.height, 1};
            context_.UpdateSubresource(found->second.texture.Get(), 0, &box, pixels.pSysMem, pixels.SysMemPitch, 0);
        }
        return {};
    }

    Result<> upload_textures(std::vector<gui::TextureUpload>& uploads) {
        // Uploads run in their given order, since a patch needs its texture first. Each leaves the
        // list before its result is looked at, so a failing one is not tried again, while those
        // behind it stay for the next call.
        while (!uploads.empty()) {
            const Result<> uploaded = upload_texture(uploads.front());
            uploads.erase(uploads.begin());
            RETURN_IF_ERROR(uploaded);
        }
        return {};
    }

    bool transfer(std::string_view call, const EngineFrame& frame, ID3D11Texture2D* target, PixelRect place) {
        constexpr MFARGB BORDER{.rgbAlpha = 255};
        const RECT rect = to_win32_rect(place);
        // The null source stands for the whole video frame; any part of `place` that the picture
        // does not fill gets opaque black.
        const Result<> copied = check(call, frame.engine->TransferVideoFrame(target, nullptr, &rect, &BORDER));
        // Logs only the first failure of a row: fail, fail, success, fail gives two warnings. The
        // caller gets false rather than an error, so a failed copy does not end the frame.
        if (!std::exchange(pipeline_.copy_failing, !copied) && !copied)
            log_warn(SHELL_LOG, "{}", copied.error());
        return copied.has_value();
    }

    bool copy_video_directly() {
        // The direct way is off unless the variable is set to something other than "0".
        if (!shows_only_main_video(drawing_) || environment_text("STILLREEL_DIRECT_VIDEO").value_or("0") == "0")
            return false;
        // From here on, shows_only_main_video must have made sure that the first primitive is a
        // paint callback with a video quad that has a frame; nothing below checks it again.
        const gui::Primitive& video = drawing_.primitives.front();
        const PixelRect place = to_target(std::get<gui::PaintCallback>(video.content).rect);
        const auto buffer = back_buffer(surface_);
        // On false, paint goes on with the slot textures in the same frame, so the video can still
        // appear.
        if (place.empty() || !buffer ||
            !transfer("TransferVideoFrame (back buffer)", *video_quad_of(video)->frame(), buffer->Get(), place))
            return false;
        // The slot falls behind, and must not stand in for a later frame that cannot be copied.
        pipeline_.slot_textures[VideoSlot::Main].copied.reset();
        return true;
    }

    Result<> copy_video_frame(SlotTexture& slot, const EngineFrame& frame) {
        // The texture matches the frame pixel for pixel, so another video size needs a new one.
        // The render target binding lets the engine draw into it.
        if (const VideoSize size{frame.width, frame.height}; slot.size != size) {
            const auto texture =
                create_texture("video slot", size, DXGI_FORMAT_B8G8R8A8_UNORM, D3D11_BIND_RENDER_TARGET, nullptr);
            RETURN_IF_ERROR(texture);
            slot = {*texture, size};
        }
        // Stamps start again with every engine.
        if (slot.copied && slot.copied->engine != frame.engine)
            slot.copied.reset();
        // The same stamp from the same engine means that the slot already holds this frame, so a
        // repaint of the interface alone copies nothing.
        const bool is_new = !slot.copied || slot.copied->stamp != frame.stamp;
        const PixelRect whole{0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height)};
        // After a failed copy, `copied` still names the older frame. That one stays on screen if
        // it came from this engine, and the next paint tries again.
        if (is_new && transfer("TransferVideoFrame", frame, slot.texture.Get(), whole))
            slot.copied = frame;
        return {};
    }

    Result<> copy_video_frames() {
        for (const gui::Primitive& primitive : drawing_.primitives)
            if (const VideoQuad* quad = video_quad_of(primitive); quad && quad->frame())
                RETURN_IF_ERROR(copy_video_frame(pipeline_.slot_textures[quad->slot], *quad->frame()));
        return {};
    }

    template <class T>
    Result<> write_buffer(std::string_view call, ID3D11Buffer* buffer, std::span<const T> values) {
        D3D11_MAPPED_SUBRESOURCE mapped;
        // Discarding gives the buffer fresh memory while earlier draws keep what they were issued
        // with. Several videos in one frame can therefore fill the same constant buffer in turn.
        // The old contents are lost, so each call must write all that its draw reads.
        RETURN_IF_ERROR(check(call, context_.Map(buffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped)));
        std::memcpy(mapped.pData, values.data(), values.size_bytes());
        context_.Unmap(buffer, 0);
        return {};
    }

    template <class T>
    Result<> write_geometry(std::string_view call, GeometryBuffer& geometry, UINT bind_flag, std::size_t fewest,
                            const std::vector<T>& values) {
        if (values.size() > geometry.capacity) {
            // Half as much again is added, so steady growth does not recreate the buffer each
            // frame: 100 vertices get 4096 places, 5000 get 7500.
            const std::size_t capacity = std::max(values.size() + values.size() / 2, fewest);
            RETURN_IF_ERROR(create_dynamic_buffer(device_, "CreateBuffer (ui geometry)", bind_flag,
                                                  capacity * sizeof(T), geometry.buffer));
            // Set only once the buffer exists. After a failed creation the old capacity stands,
            // and the next frame tries again.
            geometry.capacity = capacity;
        }
        return write_buffer<T>(call, geometry.buffer.Get(), values);
    }

    Result<> upload_meshes() {
        // Without indices there are no triangles, and the buffers may not even exist yet. Videos
        // use neither these buffers nor these constants.
        if (drawing_.indices.empty())
            return {};
        RETURN_IF_ERROR(write_geometry("Map vertex buffer", pipeline_.vertices, D3D11_BIND_VERTEX_BUFFER,
                                       FEWEST_VERTICES, drawing_.vertices));
        RETURN_IF_ERROR(write_geometry("Map index buffer", pipeline_.indices, D3D11_BIND_INDEX_BUFFER, FEWEST_INDICES,
                                       drawing_.indices));
        const UiConstants constants{target_size_};
        return write_buffer<UiConstants>("Map ui constants", pipeline_.ui_constants.Get(), {&constants, 1});
    }

    // Sets the state that meshes and videos share, once a frame. The two draw methods change only
    // input, shaders, constants and textures, so this state holds for the whole loop.
    void bind_target() {
        constexpr float NO_BLEND_FACTOR[4] = {};
        const D3D11_VIEWPORT viewport(0, 0, surface_.size.width, surface_.size.height, 0, 1);
        context_.OMSetRenderTargets(1, surface_.view.GetAddressOf(), nullptr);
        context_.OMSetBlendState(pipeline_.blend.Get(), NO_BLEND_FACTOR, 0xFFFFFFFF);
        context_.RSSetState(pipeline_.rasterizer.Get());
        context_.RSSetViewports(1, &viewport);
        context_.PSSetSamplers(0, 1, pipeline_.sampler.GetAddressOf());
    }

    void bind_mesh_pipeline() {
        constexpr UINT STRIDE = sizeof(gui::Vertex), OFFSET = 0;
        context_.IASetInputLayout(pipeline_.input_layout.Get());
        context_.IASetVertexBuffers(0, 1, pipeline_.vertices.buffer.GetAddressOf(), &STRIDE, &OFFSET);
        // The format fixes the indices at 32 bits, so the elements of drawing_.indices must have
        // that size.
        context_.IASetIndexBuffer(pipeline_.indices.buffer.Get(), DXGI_FORMAT_R32_UINT, 0);
        context_.IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
        context_.VSSetShader(pipeline_.ui_vs.Get(), nullptr, 0);
        context_.VSSetConstantBuffers(0, 1, pipeline_.ui_constants.GetAddressOf());
        context_.PSSetShader(pipeline_.ui_ps.Get(), nullptr, 0);
    }

    void draw_mesh(const gui::Mesh& mesh) {
        const auto texture = pipeline_.ui_textures.find(mesh.texture);
        // A mesh whose texture is unknown is left out. Otherwise it would be drawn with whatever
        // texture was bound last.
        if (texture == pipeline_.ui_textures.end())
            return;
        // Binds only at the first mesh of a run: mesh, mesh, video, mesh binds twice.
        if (!std::exchange(mesh_pipeline_bound_, true))
            bind_mesh_pipeline();
        context_.PSSetShaderResources(0, 1, texture->second.view.GetAddressOf());
        // The base vertex is added to each index, so meshes can share one vertex buffer while each
        // counts its indices from its own start.
        context_.DrawIndexed(mesh.index_count, mesh.first_index, static_cast<INT>(mesh.base_vertex));
    }

    Result<> draw_video(const VideoQuad& quad, gui::Rect rect) {
        SlotTexture& slot = pipeline_.slot_textures[quad.slot];
        // A slot without a copy has nothing to show yet. A quad without a frame draws nothing
        // either, even if its slot still holds an older picture.
        if (!quad.frame() || !slot.copied)
            return {};
        // Turns points into clip space, which runs from -1 to 1: on a target 1280 points wide, 320
        // becomes -0.5. The y axis is turned over, because points grow downwards and clip space
        // upwards, so 0 becomes 1.
        const auto x = [&](float points) { return 2 * points / target_size_.x - 1; };
        const auto y = [&](float points) { return 1 - 2 * points / target_size_.y; };
        const VideoConstants constants{{x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)}, quad.uv, quad.alpha};
        RETURN_IF_ERROR(
            write_buffer<VideoConstants>("Map video constants", pipeline_.video_constants.Get(), {&constants, 1}));

        // The calls below replace the layout, topology and shaders of the meshes, so the next mesh
        // must bind its own again.
        mesh_pipeline_bound_ = false;
        // The four vertices of the strip carry no data of their own; the vertex shader has to
        // place the corners from the constants.
        context_.IASetInputLayout(nullptr);
        context_.IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
        context_.VSSetShader(pipeline_.video_vs.Get(), nullptr, 0);
        context_.VSSetConstantBuffers(1, 1, pipeline_.video_constants.GetAddressOf());
        context_.PSSetShader(pipeline_.video_ps.Get(), nullptr, 0);
        context_.PSSetConstantBuffers(1, 1, pipeline_.video_constants.GetAddressOf());
        context_.PSSetShaderResources(0, 1, slot.view.GetAddressOf());
        context_.Draw(4, 0);
        return {};
    }

    Result<> draw_primitives() {
        const ContextLock lock(*pipeline_.device);
        // Must come before the first mesh is bound, because a buffer that grows is replaced by a
        // new object.
        RETURN_IF_ERROR(upload_meshes());
        bind_target();
        // Later primitives cover earlier ones, so the order of the list is the order from back to
        // front.
        for (const gui::Primitive& primitive : drawing_.primitives) {
            const PixelRect scissor = to_target(primitive.clip);
            // With an empty clip nothing of the primitive could be seen, so its binds and buffer
            // writes are saved.
            if (scissor.empty())
                continue;
            const RECT scissor_rect = to_win32_rect(scissor);
            context_.RSSetScissorRects(1, &scissor_rect);
            if (const auto* mesh = std::get_if<gui::Mesh>(&primitive.content))
                draw_mesh(*mesh);
            else if (const VideoQuad* quad = video_quad_of(primitive))
                RETURN_IF_ERROR(draw_video(*quad, std::get<gui::PaintCallback>(primitive.content).rect));
        }
        // An engine cannot render into a texture that is still bound for reading.
        ID3D11ShaderResourceView* const none = nullptr;
        context_.PSSetShaderResources(0, 1, &none);
        return {};
    }

    WindowSurface& surface_;
    PaintPipeline& pipeline_;
    const gui::Drawing& drawing_;
    ID3D11Device& device_;
    ID3D11DeviceContext& context_;
    /// Back-buffer pixels per point.
    float scale_;
    /// In points.
    gui::Vec2 target_size_;
    // False at the start of each frame and after each video, so the next mesh binds the pipeline.
    bool mesh_pipeline_bound_ = false;
};

} // namespace

Result<> draw_frame(WindowSurface& surface, PaintPipeline& pipeline, gui::TextureChanges& changes,
                    const gui::Drawing& drawing) {
    // Checked before the painter is built, because its first step clears this view.
    if (!surface.view)
        return fail("no render target");
    return FramePainter(surface, pipeline, drawing).paint(changes);
}

Result<> paint_frame(WindowSurface& surface, PixelSize window_size, PaintPipeline& pipeline,
                     gui::TextureChanges& changes, const gui::Drawing& drawing) {
    // Comes first, because the painter takes its scale and target size from the surface, and
    // drawing needs the view that belongs to the new size.
    RETURN_IF_ERROR(resize_surface(surface, window_size));
    RETURN_IF_ERROR(draw_frame(surface, pipeline, changes, drawing));
    // The 1 makes the frame wait for the next vertical blank. FAILED lets success codes pass, such
    // as the one for a covered window, so these are not reported as errors.
    if (const HRESULT status = surface.swap_chain->Present(1, 0); FAILED(status))
        return fail(std::format("Present failed: HRESULT 0x{:08X}", static_cast<std::uint32_t>(status)));
    return {};
}

} // namespace stillreel
