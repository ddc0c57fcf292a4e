// The program's German texts. Texts that the Windows build keeps in its
// numbered string table carry that number; it is their identity there.
#pragma once

#include <string_view>

namespace strings {

struct GermanString
{
    int number; // 0: not part of the numbered table
    std::string_view text;
};

inline constexpr std::string_view ApplicationTitle = "Spulen und Schwingkreis";
inline constexpr std::string_view WindowCaption = "Spulen und Schwingkreisberechnung";
inline constexpr std::string_view FileDescription = "Berechnung von Spulen und Schwingkreisen";
inline constexpr std::string_view Version = "1.0.0.0";

// Standard error of the window program when there is no display to open
// its window on.
inline constexpr std::string_view NoDisplay =
    "spulen-schwingkreis: Das Fenster braucht eine grafische Anzeige (X11 oder Wayland), "
    "es ist aber keine erreichbar. Ohne Anzeige rechnet spulen-schwingkreis-cli.";

inline constexpr GermanString CloseButtonCaption{65519, "S&chließen"};
inline constexpr GermanString ZeroDivide{65423, "Gleitkommadivision durch Null"};
inline constexpr GermanString InvalidOp{65422, "Ungültige Gleitkommaoperation"};
inline constexpr GermanString Overflow{65392, "Gleitkommaüberlauf"};
inline constexpr GermanString InvalidInteger{0, "'%s' ist kein gültiger Integerwert"};
inline constexpr GermanString InvalidFloat{0, "'%s' ist kein gültiger Gleitkommawert"};

// The inverse calculations of the command-line tool.
inline constexpr GermanString TurnsWithoutDiameter{
    0, "Bei einem Durchmesser von 0 hat die Spule keine Induktivität"};
inline constexpr GermanString LengthNotPositive{0, "Die Länge muss größer als 0 sein"};
inline constexpr GermanString TurnsWithoutInductance{
    0, "Die gewünschte Induktivität muss größer als 0 sein"};
inline constexpr GermanString TurnsBeyondInteger{
    0, "Für diese Induktivität sind mehr als 2147483647 Windungen nötig"};
// The coil with Nagaoka's coefficient; its length and wanted inductance
// share the texts above.
inline constexpr GermanString DiameterNotPositive{0, "Der Durchmesser muss größer als 0 sein"};
inline constexpr GermanString TurnsBelowOne{0, "Die Windungszahl muss mindestens 1 sein"};
// The coil of round wire; its diameter, turns and wanted inductance share
// the texts above.
inline constexpr GermanString WireNotPositive{0, "Der Drahtdurchmesser muss größer als 0 sein"};
inline constexpr GermanString DiameterNotAboveWire{
    0, "Der Durchmesser muss größer als der Drahtdurchmesser sein"};
inline constexpr GermanString PitchBelowWire{
    0, "Die Steigung muss mindestens so groß wie der Drahtdurchmesser sein"};
// Knight's self-capacitance of the coil of round wire asks for a pitch
// angle: a pitch below the turn's circumference.
inline constexpr GermanString PitchNotBelowCircumference{
    0, "Die Steigung muss kleiner als der Umfang der Spule sein"};
// The Q of the coil of round wire at a frequency.
inline constexpr GermanString FrequencyNotPositive{0, "Die Frequenz muss größer als 0 sein"};
inline constexpr GermanString FrequencyNotBelowResonance{
    0, "Die Frequenz muss unter der Eigenresonanz der Spule liegen"};

// The toroids; the wire, the turns and the wanted inductance share the
// texts above.
inline constexpr GermanString UnknownToroid{0, "'%s' ist kein bekannter Ringkern"};
inline constexpr GermanString WireTooThickForCore{0, "Der Draht ist zu dick für den Kern"};
inline constexpr GermanString InnerDiameterNotPositive{
    0, "Der Innendurchmesser muss größer als 0 sein"};
inline constexpr GermanString OuterNotAboveInner{
    0, "Der Außendurchmesser muss größer als der Innendurchmesser sein"};
inline constexpr GermanString HeightNotPositive{0, "Die Höhe muss größer als 0 sein"};
inline constexpr GermanString PermeabilityNotPositive{0,
                                                      "Die Permeabilität muss größer als 0 sein"};
// The multilayer coil; its diameter, wire, pitch, turns and wanted
// inductance share the texts above.
inline constexpr GermanString WidthBelowPitch{
    0, "Die Wickelbreite muss mindestens eine Steigung sein"};
// calc::multilayerPairLimit, in words.
inline constexpr GermanString MultilayerTooLarge{
    0, "Die Spule ist zu groß für die Rechnung: mehr als 10000000 Paare von Windungen"};

// The batch mode of the command-line tool.
inline constexpr std::string_view BatchLinePrefix = "Zeile %s: ";
inline constexpr GermanString BatchEmptyLine{0, "Die Zeile ist leer"};
inline constexpr GermanString BatchUnknownCommand{0, "'%s' ist kein Unterbefehl"};
inline constexpr GermanString BatchFieldCount{0, "%s erwartet %s Werte, die Zeile hat %s"};
inline constexpr GermanString BatchNulCharacter{0, "Die Zeile enthält ein NUL-Zeichen"};
inline constexpr GermanString BatchInvalidUtf8{0, "Die Zeile ist kein gültiges UTF-8"};
inline constexpr GermanString ReadError{0, "Die Standardeingabe ist nicht lesbar"};
inline constexpr GermanString OutOfMemory{0, "Der Speicher reicht für diese Zeile nicht aus"};
inline constexpr GermanString WriteError{0, "Die Ausgabe ließ sich nicht vollständig schreiben"};

// The Windows window program, when Windows refuses it a window.
inline constexpr GermanString WindowNotCreated{0, "Das Fenster kann nicht angelegt werden"};

// The web page, when the browser cannot load its calculating module.
inline constexpr GermanString WebCoreNotLoaded{0, "Das Rechenwerk der Seite ließ sich nicht laden"};
// The site's index.html opened from the disk, where the browser loads none
// of its scripts; the single file lies beside the site's folder, in the
// web build as in its zip.
inline constexpr std::string_view WebFromDisk =
    "Vom Datenträger geöffnet rechnet diese Seite nicht: Ihr Rechenwerk lädt der Browser nur von "
    "einem Webserver. Ohne Webserver rechnet die Datei spulen-schwingkreis.html, die neben dem "
    "Ordner „site“ liegt; diesen Ordner stattdessen über einen Webserver öffnen geht ebenso "
    "(siehe LIESMICH.txt).";

// The web page's builder's sections (their design table is
// web/page/BuilderSections.h). The coil of round wire:
inline constexpr std::string_view WireHeading = "Spule aus Draht";
inline constexpr std::string_view WireDiameter = "mittlerer Durchmesser";
inline constexpr std::string_view WireThickness = "Drahtdurchmesser blank";
inline constexpr std::string_view WirePitch = "Steigung";
inline constexpr std::string_view WireTurns = "Anzahl Windungen";
inline constexpr std::string_view WireInductance = "Induktivität";
inline constexpr std::string_view WireCoilLength = "Spulenlänge";
inline constexpr std::string_view WireLength = "Drahtlänge";
inline constexpr std::string_view WireResistance = "Widerstand";
inline constexpr std::string_view WireCapacitance = "Eigenkapazität";
inline constexpr std::string_view WireResonance = "Eigenresonanz";
inline constexpr std::string_view WireWanted = "gewünschte Induktivität";
inline constexpr std::string_view WireCalculate = "Berechnen";
inline constexpr std::string_view WireDesignCalculate = "Windungen berechnen";
// Its Q at a frequency, from the coil's fields above.
inline constexpr std::string_view QualityHeading = "Güte der Spule";
inline constexpr std::string_view QualityNote =
    "Für die Spule aus Draht oben, bei einer Frequenz unter ihrer Eigenresonanz:";
inline constexpr std::string_view QualityFrequency = "Frequenz";
inline constexpr std::string_view QualitySkinDepth = "Eindringtiefe";
inline constexpr std::string_view QualityResistance = "Widerstand bei der Frequenz";
inline constexpr std::string_view QualityInductance = "scheinbare Induktivität";
inline constexpr std::string_view QualityFactor = "Güte Q";
inline constexpr std::string_view QualityCalculate = "Güte berechnen";
inline constexpr std::string_view QualityCoil = "berechnet für";
// A coil on a toroid of the catalogue, and on any core of rectangular
// section.
inline constexpr std::string_view ToroidHeading = "Ringkern";
inline constexpr std::string_view ToroidCore = "Kern";
inline constexpr std::string_view ToroidMostTurns = "höchstens Windungen in einer Lage";
inline constexpr std::string_view ToroidMeasuredNote =
    "Ein Kern beliebiger Maße mit rechteckigem Querschnitt:";
inline constexpr std::string_view OuterDiameter = "Außendurchmesser";
inline constexpr std::string_view InnerDiameter = "Innendurchmesser";
inline constexpr std::string_view ToroidHeight = "Höhe";
inline constexpr std::string_view ToroidPermeability = "Permeabilität µr";
inline constexpr std::string_view ToroidFactor = "AL-Wert";
inline constexpr std::string_view ToroidCoreData = "AL-Wert; Außen-, Innendurchmesser, Höhe";
inline constexpr std::string_view ToroidMoreThanOneLayer =
    "Diese Windungen passen nicht in eine Lage.";
// A coil wound layer on layer on a bobbin.
inline constexpr std::string_view MultilayerHeading = "Mehrlagige Spule";
inline constexpr std::string_view MultilayerFormer = "Durchmesser des Wickelkörpers";
inline constexpr std::string_view MultilayerWidth = "Wickelbreite";
inline constexpr std::string_view MultilayerPitch = "Steigung mit Isolierung";
inline constexpr std::string_view MultilayerLayers = "Anzahl Lagen";
// A tank circuit to a wanted frequency, and the window's coil to a wanted
// inductance.
inline constexpr std::string_view TankHeading = "Schwingkreis-Entwurf";
inline constexpr std::string_view TankNote =
    "Zu einer Frequenz das zweite Bauteil des Schwingkreises:";
inline constexpr std::string_view TankCapacitance = "Kapazität";
inline constexpr std::string_view TankCapacitanceCalculate = "Kapazität berechnen";
inline constexpr std::string_view TankInductanceCalculate = "Induktivität berechnen";
inline constexpr std::string_view TankTurnsNote =
    "Die Spule des Fensters oben, Durchmesser und Länge in ganzen mm:";

// The page's own controls around its sections: the builder's sections'
// copy button, the list at the top that leads to them, and the line that
// says a new version has been installed, its last words the button's caption.
inline constexpr std::string_view WebCopy = "Kopieren";
inline constexpr std::string_view WebBuilderSections = "Für den Spulenbau:";
inline constexpr std::string_view WebTakeOver = "Übernehmen";
// A link to the page that the page cannot follow, in one line at its top.
inline constexpr std::string_view WebLinkUnknown =
    "Dieser Link nennt keine Berechnung dieser Seite.";
inline constexpr std::string_view WebLinkFieldCount =
    "Dieser Link bringt nicht so viele Werte, wie seine Berechnung liest.";
inline constexpr std::string_view WebLinkUnreadable = "Die Werte dieses Links sind nicht lesbar.";
inline constexpr std::string_view WebLinkError = "Dieser Link: ";
inline constexpr std::string_view WebNewVersion = "Eine neue Version ist da – neu laden";
inline constexpr std::string_view WebNewVersionButton = "neu laden";

// The run-time math library's wording, not German: it is what the square
// root's domain error has always said.
inline constexpr std::string_view MathErrorPattern = "%s: %s error";

} // namespace strings
