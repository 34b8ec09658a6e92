#pragma once
// The 14 system cursor roles in their fixed order. A role's position in this
// table is also its position in a cursor set and decides which system cursor
// a rendered design replaces.

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

enum class CursorRole : std::uint8_t {
    Normal,
    Text,
    Busy,
    Precision,
    Alternate,
    ResizeNwse,
    ResizeNesw,
    ResizeWe,
    ResizeNs,
    Move,
    Unavailable,
    Link,
    Background,
    Help,
};

struct RoleRow {
    CursorRole role;
    std::uint32_t id;  // the system cursor id (OCR_*)
};

inline constexpr std::array<RoleRow, 14> cursor_roles = {{
    {CursorRole::Normal, 32512},       // OCR_NORMAL
    {CursorRole::Text, 32513},         // OCR_IBEAM
    {CursorRole::Busy, 32514},         // OCR_WAIT
    {CursorRole::Precision, 32515},    // OCR_CROSS
    {CursorRole::Alternate, 32516},    // OCR_UP
    {CursorRole::ResizeNwse, 32642},   // OCR_SIZENWSE
    {CursorRole::ResizeNesw, 32643},   // OCR_SIZENESW
    {CursorRole::ResizeWe, 32644},     // OCR_SIZEWE
    {CursorRole::ResizeNs, 32645},     // OCR_SIZENS
    {CursorRole::Move, 32646},         // OCR_SIZEALL
    {CursorRole::Unavailable, 32648},  // OCR_NO
    {CursorRole::Link, 32649},         // OCR_HAND
    {CursorRole::Background, 32650},   // OCR_APPSTARTING
    {CursorRole::Help, 32651},         // OCR_HELP
}};

}  // namespace platform
