/*
 * Expands the placeholder table into a static array of record addresses, which all() exposes in
 * table order and find() scans from the front for an exact name match.
 */
#include "platform/images/placeholder_images.h"

namespace ui::images::placeholders {
namespace {

constexpr const EmbeddedImage* kAll[] = {
#define UI_PLACEHOLDER_IMAGE(name, block, bytes, format, width, height) &name,
#include "platform/images/placeholder_images.def"
#undef UI_PLACEHOLDER_IMAGE
};

}  // namespace

std::span<const EmbeddedImage* const> all() noexcept { return kAll; }

const EmbeddedImage* find(std::string_view name) noexcept {
  for (const EmbeddedImage* image : kAll) {
    if (image->name == name) return image;
  }
  return nullptr;
}

}  // namespace ui::images::placeholders
