// The fuzz targets, one per path by which outside input reaches the layer. Each takes any bytes;
// see harness.h for what counts as a clean outcome.
#pragma once

#include <span>

#include "platform/core/types.h"

// Texts of key events and editable cells: grapheme-cluster counting.
void fuzz_grapheme(std::span<const ui::u8> bytes);
// Numbers parsed from text, and numbers printed to text.
void fuzz_number(std::span<const ui::u8> bytes);
// Sizes and constraints the application can write: the box and grid solvers and the cache readers.
void fuzz_layout(std::span<const ui::u8> bytes);
// A model the application provides and notifies, under a repeater and a list view.
void fuzz_model(std::span<const ui::u8> bytes);
