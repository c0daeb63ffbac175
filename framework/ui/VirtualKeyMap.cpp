/*
 * Translates the toolkit's key codes and modifier state into Windows virtual-key codes and
 * Accelerator flags. FromWxKey computes letters, digits and function keys and looks up the others
 * in the Keys table. ModifiersOf supplies the flags that go with such a code.
 */
#include "ui/VirtualKeyMap.h"

#include <iterator>

#include "model/Accelerator.h"

namespace vx::fw {

namespace {

struct KeyPair {
    int wx;
    std::uint16_t vk;
};

// Several toolkit keys may share one code, as '+' and '=' share 0xBB, so the table cannot be read
// backwards to a single key. A toolkit key should stand here once, since the first match wins.
constexpr KeyPair Keys[] = {
    {WXK_BACK, 0x08},       {WXK_TAB, 0x09},         {WXK_RETURN, 0x0D},     {WXK_NUMPAD_ENTER, 0x0D},
    {WXK_PAUSE, 0x13},      {WXK_ESCAPE, 0x1B},      {WXK_SPACE, 0x20},      {WXK_PAGEUP, 0x21},
    {WXK_PAGEDOWN, 0x22},   {WXK_END, 0x23},         {WXK_HOME, 0x24},       {WXK_LEFT, 0x25},
    {WXK_UP, 0x26},         {WXK_RIGHT, 0x27},       {WXK_DOWN, 0x28},       {WXK_INSERT, 0x2D},
    {WXK_DELETE, 0x2E},     {WXK_NUMPAD0, 0x60},     {WXK_NUMPAD1, 0x61},    {WXK_NUMPAD2, 0x62},
    {WXK_NUMPAD3, 0x63},    {WXK_NUMPAD4, 0x64},     {WXK_NUMPAD5, 0x65},    {WXK_NUMPAD6, 0x66},
    {WXK_NUMPAD7, 0x67},    {WXK_NUMPAD8, 0x68},     {WXK_NUMPAD9, 0x69},    {WXK_NUMPAD_MULTIPLY, 0x6A},
    {WXK_NUMPAD_ADD, 0x6B}, {WXK_NUMPAD_SUBTRACT, 0x6D}, {WXK_NUMPAD_DECIMAL, 0x6E}, {WXK_NUMPAD_DIVIDE, 0x6F},
    {'+', 0xBB},            {'=', 0xBB},             {',', 0xBC},            {'-', 0xBD},
    {'.', 0xBE},            {'/', 0xBF},             {';', 0xBA},            {':', 0xBA},
    {'\'', 0xDE},           {'"', 0xDE},             {WXK_BROWSER_BACK, 0xA6}, {WXK_BROWSER_FORWARD, 0xA7},
    {WXK_MENU, 0x5D},       {WXK_SHIFT, 0x10},       {WXK_CONTROL, 0x11},    {WXK_ALT, 0x12},
    {WXK_HELP, 0x2F},
    // The keypad's keys without Num Lock are the navigation keys they bear.
    {WXK_NUMPAD_PAGEUP, 0x21}, {WXK_NUMPAD_PAGEDOWN, 0x22}, {WXK_NUMPAD_END, 0x23},    {WXK_NUMPAD_HOME, 0x24},
    {WXK_NUMPAD_LEFT, 0x25},   {WXK_NUMPAD_UP, 0x26},       {WXK_NUMPAD_RIGHT, 0x27},  {WXK_NUMPAD_DOWN, 0x28},
    {WXK_NUMPAD_INSERT, 0x2D}, {WXK_NUMPAD_DELETE, 0x2E},
};

}  // namespace

std::uint16_t VirtualKeyMap::FromWxKey(int wxKey)
{
    // Capital letters and digits have virtual-key codes equal to their ASCII values.
    if ((wxKey >= 'A' && wxKey <= 'Z') || (wxKey >= '0' && wxKey <= '9')) return static_cast<std::uint16_t>(wxKey);
    // Virtual keys do not tell case apart: 'c' becomes 'C', 0x43.
    if (wxKey >= 'a' && wxKey <= 'z') return static_cast<std::uint16_t>(wxKey - 'a' + 'A');
    // The function keys run on from 0x70 in both numberings, so F5 becomes 0x70 + 4 = 0x74 and F24
    // becomes 0x87.
    if (wxKey >= WXK_F1 && wxKey <= WXK_F24) return static_cast<std::uint16_t>(0x70 + wxKey - WXK_F1);
    for (const KeyPair& k : Keys)
        if (k.wx == wxKey) return k.vk;
    // 0 is no virtual key and tells the caller that the key has no counterpart.
    return 0;
}

std::uint8_t VirtualKeyMap::ModifiersOf(const wxKeyEvent& event)
{
    // Set whatever is held down, so a key without modifiers yields this flag alone and not zero.
    std::uint8_t flags = Accelerator::VirtualKey;
    if (event.ShiftDown()) flags |= Accelerator::Shift;
    if (event.ControlDown()) flags |= Accelerator::Control;
    if (event.AltDown()) flags |= Accelerator::Alt;
    return flags;
}

}  // namespace vx::fw
