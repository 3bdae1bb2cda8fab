#pragma once

namespace stillreel {

/// Why a step of an update failed, in terms that the user can be told.
enum class UpdateError { SiteUnavailable, BadAnswer, FileMissing, DownloadInterrupted, FileMismatch, WriteFailed };

} // namespace stillreel
