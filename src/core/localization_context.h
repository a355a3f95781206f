#pragma once
// What the lookups need to know of the run: the edition, the device kind and the store.

namespace core::localization_context {

// The build is of the Quillmoor edition (which never upper-cases localised texts).
bool isQuillmoor();
// The Green edition.
bool isGreen();
// The detected variant is a phone; false before detection.
bool isPhone();
// The detected variant is the Google Play one or derives from it.
bool isGooglePlay();

}  // namespace core::localization_context
