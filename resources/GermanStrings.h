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
// Not one of the window's: only the calculations beyond its two refuse a
// result too small for its digits.
inline constexpr GermanString Underflow{0, "Gleitkommaunterlauf"};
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
    0, "Die Spule ist zu groß für die Rechnung: mehr als 7000000 Paare von Windungen"};
// The filters: their frequency F shares FrequencyNotPositive above. The
// figures' captions:
inline constexpr std::string_view FilterHalfPower = "Frequenz bei 3 dB Dämpfung";
inline constexpr std::string_view FilterLoss = "Einfügedämpfung";
inline constexpr std::string_view FilterLossAtTwice = "Einfügedämpfung bei 2 f";
inline constexpr std::string_view FilterLossAtThrice = "Einfügedämpfung bei 3 f";
inline constexpr std::string_view FilterSwr = "SWR";
inline constexpr GermanString FilterOrderOutOfRange{
    0, "Die Ordnung muss eine ganze Zahl von 1 bis 15 sein"};
inline constexpr GermanString RippleOutOfRange{
    0, "Die Welligkeit muss zwischen 0 und 3 dB liegen (0 für Butterworth)"};
inline constexpr GermanString ChebyshevEvenOrder{
    0, "Ein Tschebyscheff-Filter gerader Ordnung braucht ungleiche Abschlusswiderstände; "
       "bitte eine ungerade Ordnung wählen"};
inline constexpr GermanString LowerEdgeNotPositive{
    0, "Die untere Grenzfrequenz muss größer als 0 sein"};
inline constexpr GermanString UpperNotAboveLower{
    0, "Die obere Grenzfrequenz muss größer als die untere sein"};
inline constexpr GermanString ImpedanceNotPositive{0, "Die Impedanz muss größer als 0 sein"};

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

// The command-line tool's help: what each calculation and command gives,
// each text's own line ends kept, the help's indentation left to the tool.
inline constexpr std::string_view CoilHelp =
    "Induktivität in µH aus mittlerem Durchmesser (mm), Länge (mm)\n"
    "und Anzahl Windungen, jeweils ganze Zahlen.";
inline constexpr std::string_view CircuitHelp =
    "Resonanzfrequenz in kHz aus Induktivität (µH) und\n"
    "Kapazität (pF).";
inline constexpr std::string_view TurnsHelp =
    "die ganze Zahl Windungen, deren Induktivität der gewünschten\n"
    "Induktivität (µH) am nächsten liegt, ein Tabulator und diese\n"
    "Induktivität.";
inline constexpr std::string_view CapacitanceHelp =
    "die Kapazität in pF, die mit der Induktivität (µH) die\n"
    "Frequenz (kHz) ergibt.";
inline constexpr std::string_view InductanceHelp =
    "die Induktivität in µH, die mit der Kapazität (pF) die\n"
    "Frequenz (kHz) ergibt.";
inline constexpr std::string_view NagaokaHelp =
    "Induktivität in µH einer einlagigen Spule als Stromschicht,\n"
    "mit dem Nagaoka-Faktor für ihre Länge, aus Durchmesser (mm) und\n"
    "Länge (mm), auch mit Nachkommastellen, und der Anzahl Windungen;\n"
    "ein Tabulator, dann der Faktor.";
inline constexpr std::string_view NagaokaTurnsHelp =
    "die ganze Zahl Windungen, deren nagaoka-Induktivität\n"
    "der gewünschten Induktivität (µH) am nächsten liegt, ein Tabulator\n"
    "und diese Induktivität.";
inline constexpr std::string_view WireHelp =
    "eine einlagige Spule aus Runddraht, aus dem mittleren\n"
    "Durchmesser (mm, von Drahtmitte zu Drahtmitte), dem blanken\n"
    "Drahtdurchmesser (mm), der Steigung (mm, von Windung zu Windung) und\n"
    "der Anzahl Windungen. Durch Tabulatoren getrennt folgen Induktivität\n"
    "(µH), Länge (mm), Drahtlänge (mm), Widerstand (Ω, Kupfer bei 20 °C),\n"
    "Eigenkapazität (pF) und Eigenresonanz (kHz, eine Schätzung).";
inline constexpr std::string_view WireDesignHelp =
    "die ganze Zahl Windungen, deren drahtspule-Induktivität\n"
    "der gewünschten Induktivität (µH) am nächsten liegt; durch Tabulatoren\n"
    "getrennt folgen die Windungszahl, die Länge (mm), diese Induktivität\n"
    "und die Drahtlänge (mm).";
inline constexpr std::string_view QualityHelp =
    "die Güte Q einer drahtspule bei einer Frequenz (kHz) unterhalb\n"
    "ihrer Eigenresonanz, aus denselben vier Werten wie drahtspule und\n"
    "der Frequenz. Durch Tabulatoren getrennt folgen die Eindringtiefe\n"
    "(mm), der Widerstand bei dieser Frequenz (Ω, mit Skin- und\n"
    "Proximity-Effekt), die scheinbare Induktivität (µH) und die Güte.";
inline constexpr std::string_view ToroidHelp =
    "eine Spule auf einem Ringkern des Katalogs (siehe ringkerne), aus\n"
    "seinem Namen wie T50-2 oder FT240-43, in großen oder kleinen\n"
    "Buchstaben, dem blanken Drahtdurchmesser (mm) und der Anzahl\n"
    "Windungen. Durch Tabulatoren getrennt folgen Induktivität (µH,\n"
    "A_L mal Windungen zum Quadrat), Drahtlänge (mm) und die meisten\n"
    "Windungen, die in einer Lage innen Platz haben.";
inline constexpr std::string_view ToroidDesignHelp =
    "die ganze Zahl Windungen, deren ringkern-Induktivität der\n"
    "gewünschten Induktivität (µH) am nächsten liegt; durch Tabulatoren\n"
    "getrennt folgen die Windungszahl, diese Induktivität, die\n"
    "Drahtlänge (mm) und die meisten Windungen in einer Lage.";
inline constexpr std::string_view MeasuredToroidHelp =
    "ein Ringkern mit rechteckigem Querschnitt aus Außen- und\n"
    "Innendurchmesser (mm), Höhe (mm), relativer Permeabilität und der\n"
    "Anzahl Windungen; ein Tabulator trennt Induktivität (µH) und\n"
    "A_L (nH/N²).";
inline constexpr std::string_view MultilayerHelp =
    "eine mehrlagige Spule, Lage auf Lage gewickelt, aus dem Durchmesser\n"
    "des Wickelkörpers (mm), der Wickelbreite (mm), dem blanken\n"
    "Drahtdurchmesser (mm), der Steigung (mm, der isolierte Draht von\n"
    "Windung zu Windung und von Lage zu Lage) und der Anzahl Windungen.\n"
    "Durch Tabulatoren getrennt folgen Induktivität (µH), Anzahl Lagen,\n"
    "Außendurchmesser (mm), Drahtlänge (mm) und Widerstand (Ω, Kupfer\n"
    "bei 20 °C).";
inline constexpr std::string_view MultilayerDesignHelp =
    "die ganze Zahl Windungen, deren mehrlagig-Induktivität der\n"
    "gewünschten Induktivität (µH) am nächsten liegt; durch Tabulatoren\n"
    "getrennt folgen die Windungszahl, diese Induktivität, die Anzahl\n"
    "Lagen, der Außendurchmesser (mm) und die Drahtlänge (mm).";
inline constexpr std::string_view LowPassHelp =
    "ein Tiefpass in Pi-Form, ein Kondensator gegen Masse zuerst, aus der\n"
    "Ordnung N (1 bis 15), der Welligkeit (dB, 0 für Butterworth, sonst\n"
    "Tschebyscheff mit ungerader Ordnung bis 3 dB), der Grenzfrequenz (kHz,\n"
    "bei Tschebyscheff das Ende der Welligkeit) und der Impedanz (Ω) von\n"
    "Quelle und Last. Durch Tabulatoren getrennt folgen für k = 1 bis N\n"
    "die Kapazität (pF, ungerades k) oder die Induktivität (µH, gerades k),\n"
    "dann die Frequenz, bei der die Dämpfung 3 dB erreicht (kHz).";
inline constexpr std::string_view HighPassHelp =
    "ein Hochpass in T-Form, ein Kondensator in Reihe zuerst, aus denselben\n"
    "vier Werten wie tiefpass. Durch Tabulatoren getrennt folgen für k = 1\n"
    "bis N die Kapazität in Reihe (pF, ungerades k) oder die Induktivität\n"
    "gegen Masse (µH, gerades k), dann die Frequenz, bei der die Dämpfung\n"
    "3 dB erreicht (kHz).";
inline constexpr std::string_view BandPassHelp =
    "ein Bandpass aus Ordnung, Welligkeit (dB), unterer und oberer\n"
    "Grenzfrequenz (kHz) und Impedanz (Ω): für ungerades k ein\n"
    "Parallelkreis gegen Masse, für gerades k ein Reihenkreis. Durch\n"
    "Tabulatoren getrennt folgen für k = 1 bis N Induktivität (µH) und\n"
    "Kapazität (pF).";
inline constexpr std::string_view BuiltLowPassHelp =
    "der tiefpass zum Aufbauen, aus denselben vier Werten und einem\n"
    "Ringkern des Katalogs: für ungerades k der nächste Kondensator der\n"
    "Reihe E12 (pF), für gerades k die Windungen auf dem Kern wie bei\n"
    "ringkern-entwurf und ihre Induktivität (µH); dann die Dämpfung\n"
    "dieses Filters (dB) bei der Grenzfrequenz, ihrem Doppelten und ihrem\n"
    "Dreifachen.";
inline constexpr std::string_view LowPassResponseHelp =
    "die Einfügedämpfung (dB) und das SWR des verlustlosen tiefpass bei\n"
    "der Frequenz F (kHz), aus denselben Werten wie tiefpass und F.";
inline constexpr std::string_view HighPassResponseHelp =
    "die Einfügedämpfung (dB) und das SWR des verlustlosen hochpass bei\n"
    "der Frequenz F (kHz), aus denselben Werten wie hochpass und F.";
inline constexpr std::string_view BandPassResponseHelp =
    "die Einfügedämpfung (dB) und das SWR des verlustlosen bandpass bei\n"
    "der Frequenz F (kHz), aus denselben Werten wie bandpass und F.";
inline constexpr std::string_view BuiltLowPassResponseHelp =
    "die Einfügedämpfung (dB) und das SWR des tiefpass-bau mit seinen\n"
    "E12-Kondensatoren und Windungen bei der Frequenz F (kHz), aus\n"
    "denselben Werten wie tiefpass-bau und F.";
inline constexpr std::string_view CoreListHelp =
    "listet die Ringkerne des Katalogs, je Zeile einen, durch\n"
    "Tabulatoren getrennt: Name, Außendurchmesser, Innendurchmesser und\n"
    "Höhe (mm) und A_L (nH/N²).";
inline constexpr std::string_view BatchHelp =
    "liest Zeilen von der Standardeingabe, je Zeile einen Unterbefehl\n"
    "und seine Werte, durch Tabulatoren getrennt, und schreibt je Zeile\n"
    "das Ergebnis, bei einem Fehler eine leere Zeile.";
inline constexpr std::string_view NamesHelp =
    "schreibt vor die Ergebnisse eine Kopfzeile, die ihre Werte mit\n"
    "ihren Einheiten nennt, durch Tabulatoren getrennt; bei stapel vor\n"
    "die erste Zeile und wieder, wo der Unterbefehl wechselt.";
inline constexpr std::string_view UsageHeading = "Aufruf:";
// After a calculation's own usage line, when its values do not fit it.
inline constexpr std::string_view UsageMoreHelp =
    "Alle Unterbefehle beschreibt: spulen-schwingkreis-cli --help";
inline constexpr std::string_view SeparatorHelp =
    "Das Dezimaltrennzeichen folgt der Spracheinstellung (LC_ALL, LC_NUMERIC, LANG).";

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
// The Q over frequency, drawn after each Q, up to the self-resonance.
inline constexpr std::string_view QualityPlotName = "Güte über der Frequenz bis zur Eigenresonanz";
inline constexpr std::string_view QualityPlotFrequency = "Frequenz (logarithmisch)";
inline constexpr std::string_view QualityPlotMark = "f";
inline constexpr std::string_view QualityPlotResonance = "Eigenresonanz";
inline constexpr std::string_view QualityPlotSays =
    "Güte Q {q} bei {f}, der berechneten Frequenz; die höchste Güte {m} bei {g}; "
    "bis zur Eigenresonanz bei {r} fällt sie auf 0.";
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

// The filter: the kind, its fields and its table, the parts built on a
// toroid, and the plot of its response. {k} stands for an element's number,
// {f} for a frequency's name, {v} for a loss.
inline constexpr std::string_view FilterHeading = "Filter";
inline constexpr std::string_view FilterKind = "Art";
inline constexpr std::string_view FilterLowPass = "Tiefpass";
inline constexpr std::string_view FilterHighPass = "Hochpass";
inline constexpr std::string_view FilterBandPass = "Bandpass";
inline constexpr std::string_view FilterOrder = "Ordnung";
inline constexpr std::string_view FilterRipple = "Welligkeit";
inline constexpr std::string_view FilterRippleNote = "0 für Butterworth";
inline constexpr std::string_view FilterFrequency = "Grenzfrequenz";
inline constexpr std::string_view FilterLowerEdge = "Untere Grenzfrequenz";
inline constexpr std::string_view FilterUpperEdge = "Obere Grenzfrequenz";
inline constexpr std::string_view FilterImpedance = "Impedanz";
inline constexpr std::string_view FilterCalculate = "Filter berechnen";
inline constexpr std::string_view FilterPart = "Bauteil";
inline constexpr std::string_view FilterPlace = "Lage";
inline constexpr std::string_view FilterValue = "Wert";
inline constexpr std::string_view FilterShunt = "gegen Masse";
inline constexpr std::string_view FilterSeries = "in Reihe";
inline constexpr std::string_view FilterShuntResonator = "Parallelkreis gegen Masse";
inline constexpr std::string_view FilterSeriesResonator = "Serienkreis in Reihe";
inline constexpr std::string_view FilterTurnsOn = "Windungen auf";
inline constexpr std::string_view FilterBuildHeading = "Bauen mit Ringkern";
inline constexpr std::string_view FilterBuildNote =
    "Kondensatoren der Reihe E12, Spulen als ganze Windungen (nur Tiefpass):";
inline constexpr std::string_view FilterBuild = "Bauen";
inline constexpr std::string_view FilterPlotName = "Einfügedämpfung über der Frequenz";
inline constexpr std::string_view FilterPlotFrequency = "Frequenz in kHz";
inline constexpr std::string_view FilterPlotLoss = "Einfügedämpfung in dB";
inline constexpr std::string_view FilterIdeal = "genaue Werte";
inline constexpr std::string_view FilterBuilt = "gebaut";
inline constexpr std::string_view FilterPlotSays = "Einfügedämpfung der genauen Werte:";
inline constexpr std::string_view FilterPlotSaysBuilt = "Einfügedämpfung der gebauten Teile:";
inline constexpr std::string_view FilterLossAt = "{v} dB bei {f}";
inline constexpr std::string_view FilterSchematic = "Schaltbild des Filters";
inline constexpr std::string_view FilterSchematicBuilt = "Schaltbild der gebauten Teile";
inline constexpr std::string_view FilterSource = "Quelle";
inline constexpr std::string_view FilterLoad = "Last";

// Figures of the tool's calculations that name none of the sections above.
inline constexpr std::string_view ResonanceFrequency = "Resonanzfrequenz";
inline constexpr std::string_view Capacitance = "Kapazität";
inline constexpr std::string_view NagaokaCoefficient = "Nagaoka-Faktor";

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
