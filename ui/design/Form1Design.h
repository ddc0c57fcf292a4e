// The main window's design, written once: every control with its kind,
// position, size, caption or initial text and settings. The Qt layer and the
// Win32 layer both build the window from this table; neither repeats it.
// Positions and sizes are design pixels: 96 dpi, a window font whose text is
// 13 pixels high.
#pragma once

#include "resources/GermanStrings.h"

#include <array>
#include <string_view>

namespace design {

enum class Kind { Label, Edit, Button, CloseButton };

enum class Font {
    Window,  // "MS Sans Serif", 8 point
    Heading, // "Arial", 14 point, bold
};

inline constexpr int noTabStop = -1;

struct Control
{
    std::string_view name;
    Kind kind;
    // The child window identifier of the Win32 layer, also what a test
    // process uses to find a control there. Unique, never 0.
    int id;
    int left, top, width, height;
    std::string_view text; // UTF-8; an ampersand marks a button's accelerator
    int tabOrder = noTabStop;
    bool readOnly = false;
    Font font = Font::Window;
    // Labels size themselves to their caption, except a word-wrapped one,
    // which keeps its designed box.
    bool wordWrap = false;
};

struct Window
{
    std::string_view caption;
    int left, top; // outer top-left corner on the screen
    int clientWidth, clientHeight;
    int designTextHeight;
};

inline constexpr Window Form1{strings::WindowCaption, 192, 122, 594, 315, 13};

// The window font and the heading font, as the design names them.
inline constexpr std::string_view windowFontFace = "MS Sans Serif";
inline constexpr int windowFontPoints = 8;
inline constexpr std::string_view headingFontFace = "Arial";
inline constexpr int headingFontPoints = 14;

// The close button's glyph and the space between it and the caption.
inline constexpr int glyphSize = 18;
inline constexpr int glyphSpacing = 4;

// clang-format off
inline constexpr Control Label1    {"Label1",     Kind::Label,  101,  16,  16, 178, 22, "Spulenberechnung", noTabStop, false, Font::Heading};
inline constexpr Control EdDurchm  {"EdDurchm",   Kind::Edit,   102,  16,  48, 121, 21, "16", 0};
inline constexpr Control EdLaenge  {"EdLaenge",   Kind::Edit,   103,  16,  80, 121, 21, "35", 1};
inline constexpr Control EdWindung {"EdWindung",  Kind::Edit,   104,  16, 112, 121, 21, "70", 2};
inline constexpr Control Label2    {"Label2",     Kind::Label,  105,  16, 144, 129, 13, "Ergibt eine Induktivität von:"};
inline constexpr Control EdIndukt  {"EdIndukt",   Kind::Edit,   106,  16, 176, 121, 21, "35,84", 3, true};
inline constexpr Control Label3    {"Label3",     Kind::Label,  107, 152,  48, 151, 13, "mittlerer Spulendurchmesser mm"};
inline constexpr Control Label4    {"Label4",     Kind::Label,  108, 152,  80,  78, 13, "Spulenlänge mm"};
inline constexpr Control Label5    {"Label5",     Kind::Label,  109, 152, 112,  90, 13, "Anzahl Windungen"};
inline constexpr Control Label6    {"Label6",     Kind::Label,  110, 152, 176,  14, 13, "µH"};
inline constexpr Control Button1   {"Button1",    Kind::Button, 111,  16, 208, 121, 25, "Berechnen", 4};
inline constexpr Control Label7    {"Label7",     Kind::Label,  112, 344,  16, 239, 22, "Schwingkreisberechnung", noTabStop, false, Font::Heading};
inline constexpr Control EdInduktiv{"EdInduktiv", Kind::Edit,   113, 344,  48, 121, 21, "35,84", 5};
inline constexpr Control EdKapaz   {"EdKapaz",    Kind::Edit,   114, 344,  80, 121, 21, "5", 6};
inline constexpr Control Label8    {"Label8",     Kind::Label,  115, 480,  48,  69, 13, "Induktivität µH"};
inline constexpr Control Label9    {"Label9",     Kind::Label,  116, 480,  80,  59, 13, "Kapazität pF"};
inline constexpr Control Label10   {"Label10",    Kind::Label,  117, 344, 144, 121, 13, "Ergibt eine Frequenz von:"};
inline constexpr Control EdFrequenz{"EdFrequenz", Kind::Edit,   118, 344, 176, 121, 21, "", 7, true};
inline constexpr Control Label11   {"Label11",    Kind::Label,  119, 480, 176,  19, 13, "kHz"};
inline constexpr Control Button2   {"Button2",    Kind::Button, 120, 344, 208, 121, 25, "Berechnen", 8};
inline constexpr Control BitBtn1   {"BitBtn1",    Kind::CloseButton, 121, 168, 256, 137, 25, strings::CloseButtonCaption.text, 9};
inline constexpr Control Label12   {"Label12",    Kind::Label,  122, 480, 248, 106, 52, "Alle Angaben\nohne Gewähr.\nVersion 1.0\nMIT-Lizenz", noTabStop, false, Font::Window, true};
// clang-format on

// In the order of the window class's fields.
inline constexpr std::array<const Control*, 22> controls{
    &Label1,  &EdDurchm,   &EdLaenge, &EdWindung, &Label2,     &EdIndukt, &Label3, &Label4,
    &Label5,  &Label6,     &Button1,  &Label7,    &EdInduktiv, &EdKapaz,  &Label8, &Label9,
    &Label10, &EdFrequenz, &Label11,  &Button2,   &BitBtn1,    &Label12};

inline constexpr int tabStopCount = 10;

// The controls that take the focus, in tab order.
constexpr std::array<const Control*, tabStopCount> tabOrder()
{
    std::array<const Control*, tabStopCount> order{};
    for (const Control* c : controls)
        if (c->tabOrder != noTabStop)
            order[static_cast<std::size_t>(c->tabOrder)] = c;
    return order;
}

// Where a label names the field it explains, for screen readers.
struct Caption
{
    const Control* field;
    const Control* label;
    const Control* unit; // or nullptr
};
inline constexpr std::array<Caption, 7> fieldCaptions{{
    {&EdDurchm, &Label3, nullptr},
    {&EdLaenge, &Label4, nullptr},
    {&EdWindung, &Label5, nullptr},
    {&EdIndukt, &Label2, &Label6},
    {&EdInduktiv, &Label8, nullptr},
    {&EdKapaz, &Label9, nullptr},
    {&EdFrequenz, &Label10, &Label11},
}};

// The table is consistent: ids unique, every tab position taken once.
constexpr bool consistent()
{
    int tabSeen[tabStopCount] = {};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->id == 0)
            return false;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->id == controls[j]->id)
                return false;
        const int t = controls[i]->tabOrder;
        if (t != noTabStop) {
            if (t < 0 || t >= tabStopCount || tabSeen[t]++)
                return false;
        }
    }
    return true;
}
static_assert(consistent());

} // namespace design
