"""The page in a real headless Chromium, driven by real mouse clicks and key
presses through Selenium: the window's design values, both calculations,
every error box and the domain-error box, the keyboard, the browser's
language, the offline reload, the phone size and the accessibility check.
Every test ends with an empty browser console.

    SPULEN_WEB_SITE=build-web/site /usr/bin/python3 -m unittest test_page
"""
import base64
import os
import re
import shutil
import socket
import tempfile
import time
import unittest

from selenium.common.exceptions import ElementClickInterceptedException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import browser

APPLICATION_TITLE = "Spulen und Schwingkreis"
COIL = ("EdDurchm", "EdLaenge", "EdWindung")
RESONANCE = ("EdInduktiv", "EdKapaz")
WIRE = ("EdDrDurchm", "EdDraht", "EdSteigung", "EdDrWindung")
WIRE_DESIGN = ("EdDrDurchm", "EdDraht", "EdSteigung", "EdSollIndukt")
WIRE_RESULTS = ("EdDrIndukt", "EdDrLaenge", "EdDrahtlaenge", "EdWiderstand", "EdEigenkapaz",
                "EdEigenres")
WIRE_DESIGN_RESULTS = ("EdEnWindung", "EdEnLaenge", "EdEnIndukt", "EdEnDrahtlaenge")
QUALITY = WIRE + ("EdGFrequenz",)
QUALITY_RESULTS = ("EdEindringtiefe", "EdGWiderstand", "EdGIndukt", "EdGuete")
TOROID = ("EdKern", "EdRkDraht", "EdRkWindung")
TOROID_RESULTS = ("EdRkIndukt", "EdRkDrahtlaenge", "EdRkLage")
TOROID_DESIGN = ("EdKern", "EdRkDraht", "EdRkSollIndukt")
TOROID_DESIGN_RESULTS = ("EdRkEnWindung", "EdRkEnIndukt", "EdRkEnDrahtlaenge", "EdRkEnLage")
MEASURED_TOROID = ("EdRmAussen", "EdRmInnen", "EdRmHoehe", "EdRmPermeab", "EdRmWindung")
MEASURED_TOROID_RESULTS = ("EdRmIndukt", "EdRmAL")
MULTILAYER = ("EdMlDurchm", "EdMlBreite", "EdMlDraht", "EdMlSteigung", "EdMlWindung")
MULTILAYER_RESULTS = ("EdMlIndukt", "EdMlLagen", "EdMlAussen", "EdMlDrahtlaenge", "EdMlWiderstand")
MULTILAYER_DESIGN = MULTILAYER[:4] + ("EdMlSollIndukt",)
MULTILAYER_DESIGN_RESULTS = ("EdMlEnWindung", "EdMlEnIndukt", "EdMlEnLagen", "EdMlEnAussen",
                             "EdMlEnDrahtlaenge")
CAPACITANCE = ("EdSkIndukt", "EdSkFrequenz")
INDUCTANCE = ("EdSkKapaz", "EdSkFrequenz")
TURNS = ("EdSkDurchm", "EdSkLaenge", "EdSkSollIndukt")
# Each builder's calculation: its button, the fields it reads, the fields
# its results go into.
BUILDERS = {
    "Button3": (WIRE, WIRE_RESULTS),
    "Button4": (WIRE_DESIGN, WIRE_DESIGN_RESULTS),
    "Button5": (QUALITY, QUALITY_RESULTS),
    "Button6": (TOROID, TOROID_RESULTS),
    "Button7": (TOROID_DESIGN, TOROID_DESIGN_RESULTS),
    "Button8": (MEASURED_TOROID, MEASURED_TOROID_RESULTS),
    "Button9": (MULTILAYER, MULTILAYER_RESULTS),
    "Button10": (MULTILAYER_DESIGN, MULTILAYER_DESIGN_RESULTS),
    "Button11": (CAPACITANCE, ("EdSkKapazitaet",)),
    "Button12": (INDUCTANCE, ("EdSkInduktivitaet",)),
    "Button13": (TURNS, ("EdSkWindung", "EdSkEnIndukt")),
}
# What a builder's calculation shows besides the figures of its answer.
EXTRA_RESULTS = ("EdKernDaten", "EdGSpule", "EdMlEnWiderstand")
# Every field of the builder's sections, in document order.
BUILDER_FIELDS = tuple(dict.fromkeys(
    f for fields, results in BUILDERS.values() for f in fields + results)) + EXTRA_RESULTS
TAB_ORDER = ("EdDurchm", "EdLaenge", "EdWindung", "EdIndukt", "Button1",
             "EdInduktiv", "EdKapaz", "EdFrequenz", "Button2")

# What a field or box shows, read in one round trip.
STATE = """
const box = document.getElementById("MessageBox");
const focus = document.activeElement;
return {
    focus: focus.id || focus.tagName.toLowerCase(),
    selection: focus.tagName === "INPUT" ? [focus.selectionStart, focus.selectionEnd] : null,
    boxOpen: box.open,
    modal: box.matches(":modal"),
    role: box.getAttribute("role"),
    caption: document.getElementById("MessageBoxCaption").textContent,
    text: document.getElementById("MessageBoxText").textContent,
    buttons: Array.from(box.querySelectorAll("button"), (b) => b.textContent),
    stopIcon: box.querySelector("svg.stop") !== null && box.querySelector("svg.stop").getBoundingClientRect().width > 0,
    announcement: document.getElementById("Announcement").textContent,
};
"""


class PageTest(unittest.TestCase):
    """One browser for the tests of a class, the page opened anew for each."""

    language = "de-DE"
    browser_options = {}

    @classmethod
    def setUpClass(cls):
        cls.server = browser.serve.serve(getattr(cls, "site", None) or browser.site_folder())
        cls.browser = browser.Browser(language=cls.language, **cls.browser_options)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        self.browser.open(self.server.url)

    def tearDown(self):
        self.assertEqual(self.browser.console_messages(), [], "the browser's console")

    # Reading the page.

    def value(self, field):
        return self.driver.execute_script(f"return document.getElementById('{field}').value")

    def state(self):
        return self.driver.execute_script(STATE)

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    # Acting on it as a person does.

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def type_into(self, field, text):
        """Clicks into the field, selects its whole text and types over it;
        in a list, picks the entry of that text."""
        element = self.element(field)
        if element.tag_name == "select":
            Select(element).select_by_visible_text(text)
            self.assertEqual(self.value(field), text)
            return
        element.click()
        self.chord(Keys.CONTROL, "a")
        element.send_keys(text if text else Keys.BACKSPACE)
        self.assertEqual(self.value(field), text)

    def fill(self, fields, texts):
        for field, text in zip(fields, texts):
            self.type_into(field, text)

    def settled(self, act):
        """Does what presses a button and waits until its calculation has
        written its result or opened a box."""
        self.driver.execute_script("document.getElementById('Announcement').textContent = ''")
        act()
        self.browser.wait_until("return document.getElementById('Announcement').textContent !== ''"
                                " || document.getElementById('MessageBox').open")
        return self.state()

    def click(self, button):
        return self.settled(lambda: self.element(button).click())

    def close_box(self, act=None):
        """Closes the box by OK, or by ACT (a key), and waits until the
        page has handled its close event, which puts the focus back: the
        box's open attribute goes before that event is dispatched."""
        self.driver.execute_script(
            "window.boxClosed = false; document.getElementById('MessageBox').addEventListener("
            "'close', () => setTimeout(() => { window.boxClosed = true; }), {once: true})")
        if act is None:
            self.element("MessageBoxOK").click()
        else:
            act()
        self.browser.wait_until("return window.boxClosed")


class DesignTest(PageTest):
    # id, element, text or value, read-only, the texts of its bound labels
    CONTROLS = [
        ("EdDurchm", "input", "16", False, ["mittlerer Spulendurchmesser mm"]),
        ("EdLaenge", "input", "35", False, ["Spulenlänge mm"]),
        ("EdWindung", "input", "70", False, ["Anzahl Windungen"]),
        ("EdIndukt", "input", "35,84", True, ["Ergibt eine Induktivität von:", "µH"]),
        ("Button1", "button", "Berechnen", False, []),
        ("EdInduktiv", "input", "35,84", False, ["Induktivität µH"]),
        ("EdKapaz", "input", "5", False, ["Kapazität pF"]),
        ("EdFrequenz", "input", "", True, ["Ergibt eine Frequenz von:", "kHz"]),
        ("Button2", "button", "Berechnen", False, []),
    ]

    def test_title_headings_and_notice(self):
        self.assertEqual(self.driver.title, "Spulen und Schwingkreisberechnung")
        self.assertEqual(self.element("Label1").text, "Spulenberechnung")
        self.assertEqual(self.element("Label7").text, "Schwingkreisberechnung")
        self.assertEqual(self.element("Label12").text,
                         "Alle Angaben\nohne Gewähr.\nVersion 1.0\nMIT-Lizenz")
        # A page cannot close its tab: no close button.
        self.assertEqual(self.driver.find_elements(By.ID, "BitBtn1"), [])
        self.assertNotIn("Schließen", self.driver.find_element(By.TAG_NAME, "body").text)

    def test_controls_with_their_texts_and_labels(self):
        for id, tag, text, read_only, labels in self.CONTROLS:
            with self.subTest(id):
                got = self.driver.execute_script("""
                    const e = document.getElementById(arguments[0]);
                    return [e.tagName.toLowerCase(), e.tagName === "INPUT" ? e.value : e.textContent,
                            e.readOnly === true, e.labels ? Array.from(e.labels, (l) => l.textContent) : [],
                            e.getBoundingClientRect().width > 0];""", id)
                self.assertEqual(got, [tag, text, read_only, labels, True])

    def test_sections_side_by_side(self):
        left, right, wire = self.driver.execute_script("""
            return Array.from(document.querySelectorAll("section"), (s) => {
                const r = s.getBoundingClientRect();
                return {left: r.left, right: r.right, top: r.top, bottom: r.bottom};
            }).slice(0, 3);""")
        self.assertGreater(right["left"], left["right"])
        self.assertEqual(right["top"], left["top"])
        # The coil of round wire below both, across both columns.
        self.assertGreaterEqual(wire["top"], max(left["bottom"], right["bottom"]))
        self.assertEqual((wire["left"], wire["right"]), (left["left"], right["right"]))
        # The result rows and the buttons line up, as in the window.
        rows = self.driver.execute_script("""
            return ["EdIndukt", "EdFrequenz", "Button1", "Button2"].map(
                (id) => document.getElementById(id).getBoundingClientRect().top);""")
        self.assertEqual(rows[0], rows[1])
        self.assertEqual(rows[2], rows[3])

    def test_first_field_has_the_focus_with_its_text_selected(self):
        state = self.state()
        self.assertEqual((state["focus"], state["selection"]), ("EdDurchm", [0, 2]))
        # Typing replaces it.
        self.keys("30")
        self.assertEqual(self.value("EdDurchm"), "30")


class CalculationTest(PageTest):
    COILS = [
        (("16", "35", "70"), "35,84"),
        (("16", "7", "9"), "2,96228571428571"),
        (("9", "11", "9"), "0,596454545454545"),
        (("19", "56", "37"), "8,82516071428571"),
        (("1", "100", "1"), "1E-5"),
        (("  $10", "-35", "0x46"), "-35,84"),
        (("-2147483648", "1", "-2147483648"), "2,12676479325587E34"),
    ]
    RESONANCES = [
        (("35,84", "5"), "11889,158"),
        (("1000", "1000"), "159,154"),
        (("0,1", "1"), "503292,12"),
        (("-1", "-1"), "159154,943"),
        (("253", "100000000000000"), "0,001"),
        (("1e-11", "1e-11"), "1,59154943071114E16"),
        ((" 1,5E3 ", "+,5"), "5811,516"),
    ]

    def test_coil_by_mouse(self):
        for texts, shown in self.COILS:
            with self.subTest(texts):
                self.fill(COIL, texts)
                state = self.click("Button1")
                self.assertFalse(state["boxOpen"])
                self.assertEqual(self.value("EdIndukt"), shown)
                self.assertEqual(state["focus"], "Button1")
                self.assertEqual(state["announcement"], f"Ergibt eine Induktivität von: {shown} µH")

    def test_resonance_by_mouse(self):
        for texts, shown in self.RESONANCES:
            with self.subTest(texts):
                self.fill(RESONANCE, texts)
                state = self.click("Button2")
                self.assertFalse(state["boxOpen"])
                self.assertEqual(self.value("EdFrequenz"), shown)
                self.assertEqual(state["announcement"], f"Ergibt eine Frequenz von: {shown} kHz")

    def test_a_long_field_text(self):
        self.driver.execute_script("document.getElementById('EdKapaz').value = arguments[0]",
                                   "0," + "0" * 100000 + "5")
        self.element("EdInduktiv").click()
        self.assertEqual(self.click("Button2")["text"], "Gleitkommadivision durch Null.")
        self.close_box()
        self.driver.execute_script("document.getElementById('EdKapaz').value = arguments[0]",
                                   "5" + "0" * 300 + "E-300")
        self.assertEqual(self.click("Button2")["boxOpen"], False)
        self.assertEqual(self.value("EdFrequenz"), "11889,158")


class ErrorTest(PageTest):
    # the button, the field texts, the box's text
    ERRORS = [
        ("Button1", ("abc", "35", "70"), "'abc' ist kein gültiger Integerwert."),
        ("Button1", ("16", "  35 ", "70"), "'  35 ' ist kein gültiger Integerwert."),
        ("Button1", ("16", "35", ""), "'' ist kein gültiger Integerwert."),
        ("Button1", ("16", "0", "70"), "Gleitkommadivision durch Null."),
        ("Button1", ("0", "0", "70"), "Ungültige Gleitkommaoperation."),
        ("Button2", ("abc", "1e309"), "'abc' ist kein gültiger Gleitkommawert."),
        ("Button2", ("35.84", "5"), "'35.84' ist kein gültiger Gleitkommawert."),
        ("Button2", ("1e309", "kein Wert"), "Gleitkommaüberlauf."),
        ("Button2", ("1e155", "1e155"), "Gleitkommaüberlauf."),
        ("Button2", ("0", "5"), "Gleitkommadivision durch Null."),
        ("Button2", ("35,84", ","), "Gleitkommadivision durch Null."),
    ]

    def setUp(self):
        super().setUp()
        # A result in each section, which no failed calculation may change.
        self.click("Button2")

    def test_every_error_kind_in_its_box(self):
        for button, texts, message in self.ERRORS:
            with self.subTest(message):
                fields = COIL if button == "Button1" else RESONANCE
                result = "EdIndukt" if button == "Button1" else "EdFrequenz"
                before = self.value(result)
                self.fill(fields, texts)
                state = self.click(button)
                self.assertEqual(
                    {k: state[k] for k in ("boxOpen", "modal", "role", "caption", "text", "buttons",
                                           "stopIcon", "focus")},
                    {"boxOpen": True, "modal": True, "role": "alertdialog",
                     "caption": APPLICATION_TITLE, "text": message, "buttons": ["OK"],
                     "stopIcon": True, "focus": "MessageBoxOK"})
                self.close_box()
                state = self.state()
                self.assertEqual(state["focus"], button)
                self.assertEqual(self.value(result), before)
                self.assertEqual(list(map(self.value, fields)), list(texts))

    def test_domain_error_box_then_zero(self):
        self.assertEqual(self.value("EdFrequenz"), "11889,158")
        self.fill(RESONANCE, ("-1", "1"))
        self.element("Button2").click()
        self.browser.wait_until("return document.getElementById('MessageBox').open")
        state = self.state()
        self.assertEqual((state["caption"], state["text"], state["buttons"], state["focus"]),
                         ("spulen.wasm", "sqrt: DOMAIN error", ["OK"], "MessageBoxOK"))
        self.assertTrue(state["stopIcon"])
        # The result is written only when the box is closed.
        self.assertEqual(self.value("EdFrequenz"), "11889,158")
        self.keys(Keys.ENTER)
        self.browser.wait_until("return document.getElementById('EdFrequenz').value === '0'")
        self.assertEqual(self.state()["focus"], "Button2")

    def test_the_box_is_modal(self):
        self.fill(COIL, ("abc", "35", "70"))
        self.click("Button1")
        behind = self.element("Button2")
        with self.assertRaises(ElementClickInterceptedException):
            behind.click()
        # Keys stay in the box: Tab cannot reach the page behind it.
        for _ in range(3):
            self.keys(Keys.TAB)
            self.assertNotIn(self.state()["focus"], TAB_ORDER)
        self.element("MessageBoxOK").click()
        self.browser.wait_until("return !document.getElementById('MessageBox').open")
        self.assertEqual(self.value("EdFrequenz"), "11889,158")
        self.assertEqual(self.state()["focus"], "Button1")

    def test_a_long_message_scrolls_inside_the_box(self):
        # 3,000 characters, quoted in full in the message.
        self.driver.execute_script("document.getElementById('EdDurchm').value = 'x'.repeat(3000)")
        for width, height in ((1024, 768), (360, 640)):
            with self.subTest(width=width):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1,
                    "mobile": width < 500})
                try:
                    self.click("Button1")
                    box = self.driver.execute_script("""
                        const inside = (id) => {
                            const r = document.getElementById(id).getBoundingClientRect();
                            return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight
                                && r.right <= innerWidth;
                        };
                        const message = document.querySelector("#MessageBox .message");
                        const text = document.getElementById("MessageBoxText");
                        return {box: inside("MessageBox"), caption: inside("MessageBoxCaption"),
                                ok: inside("MessageBoxOK"),
                                scrolls: message.scrollHeight > message.clientHeight,
                                sideways: text.scrollWidth > text.clientWidth,
                                length: text.textContent.length};""")
                    self.assertEqual(box, {"box": True, "caption": True, "ok": True,
                                           "scrolls": True, "sideways": False, "length": 3033})
                    self.close_box()
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_escape_closes_the_box_like_ok(self):
        self.fill(RESONANCE, ("0", "5"))
        self.click("Button2")
        self.close_box(lambda: self.keys(Keys.ESCAPE))
        self.assertEqual(self.state()["focus"], "Button2")
        self.assertEqual(self.value("EdFrequenz"), "11889,158")


class WireTest(PageTest):
    """The page's third section, the coil of round wire: the command-line
    tool's drahtspule and drahtspule-entwurf, its digits and messages."""

    # The tool's lines for the design coil (tests/test_cli.cpp holds the
    # Linux tool to them).
    COIL = ("28,7918855115961", "35", "3518,75784343374", "0,30898080238668", "0,656369049124648",
            "46598,2241159366")
    DESIGN = ("30", "15", "9,95982825690398", "1508,03907575732")

    # the button, the field texts, the box's text: conversions first in field
    # order, then the checks in their order; a message that quotes a field
    # is preceded by its caption
    ERRORS = [
        ("Button3", ("0", "abc", "0,5", "70"),
         "Drahtdurchmesser blank: 'abc' ist kein gültiger Gleitkommawert."),
        ("Button3", ("0", "0", "0", "7,5"), "Anzahl Windungen: '7,5' ist kein gültiger Integerwert."),
        ("Button3", ("0", "0", "0", "0"), "Der Durchmesser muss größer als 0 sein."),
        ("Button3", ("16", "-0,5", "0", "0"), "Der Drahtdurchmesser muss größer als 0 sein."),
        ("Button3", ("0,5", "0,5", "0", "0"),
         "Der Durchmesser muss größer als der Drahtdurchmesser sein."),
        ("Button3", ("16", "0,5", "0,4999", "0"),
         "Die Steigung muss mindestens so groß wie der Drahtdurchmesser sein."),
        ("Button3", ("16", "0,5", "0,5", "0"), "Die Windungszahl muss mindestens 1 sein."),
        ("Button3", ("1e308", "1", "1", "1"), "Gleitkommaüberlauf."),
        ("Button4", ("16", "0,5", "0,5", "0"),
         "Die gewünschte Induktivität muss größer als 0 sein."),
        ("Button4", ("16", "0,5", "0,5", "1e30"),
         "Für diese Induktivität sind mehr als 2147483647 Windungen nötig."),
    ]

    def test_design_values_and_labels(self):
        self.assertEqual(self.element("LabelDraht").text, "Spule aus Draht")
        got = self.driver.execute_script("""
            return arguments[0].map((id) => {
                const e = document.getElementById(id);
                return [e.value, e.tagName === "OUTPUT", Array.from(e.labels, (l) => l.textContent)];
            });""", WIRE + ("EdSollIndukt",) + WIRE_RESULTS + WIRE_DESIGN_RESULTS)
        self.assertEqual(got, [
            ["16", False, ["mittlerer Durchmesser", "mm"]],
            ["0,5", False, ["Drahtdurchmesser blank", "mm"]],
            ["0,5", False, ["Steigung", "mm"]],
            ["70", False, ["Anzahl Windungen"]],
            ["10", False, ["gewünschte Induktivität", "µH"]],
            ["", True, ["Induktivität", "µH"]],
            ["", True, ["Spulenlänge", "mm"]],
            ["", True, ["Drahtlänge", "mm"]],
            ["", True, ["Widerstand", "Ω"]],
            ["", True, ["Eigenkapazität", "pF"]],
            ["", True, ["Eigenresonanz", "kHz"]],
            ["", True, ["Anzahl Windungen"]],
            ["", True, ["Spulenlänge", "mm"]],
            ["", True, ["Induktivität", "µH"]],
            ["", True, ["Drahtlänge", "mm"]],
        ])
        self.assertEqual([self.element(b).text for b in ("Button3", "Button4")],
                         ["Berechnen", "Windungen berechnen"])

    def results(self, fields):
        return tuple(self.value(f) for f in fields)

    # The tool's lines as the builder's fields show them: four significant
    # digits, counts and short figures as they are.
    COIL_SHOWN = ("28,79", "35", "3519", "0,3090", "0,6564", "46,60")
    DESIGN_SHOWN = ("30", "15", "9,960", "1508")

    def titles(self, fields):
        return tuple(self.element(f).get_attribute("title") for f in fields)

    def test_both_calculations_by_click_and_keys(self):
        # The coil by a click on its button.
        state = self.click("Button3")
        self.assertFalse(state["boxOpen"])
        self.assertEqual(self.results(WIRE_RESULTS), self.COIL_SHOWN)
        self.assertEqual(self.titles(WIRE_RESULTS), self.COIL)
        self.assertEqual(state["announcement"],
                         "Induktivität 28,79 µH, Spulenlänge 35 mm, Drahtlänge 3519 mm, "
                         "Widerstand 0,3090 Ω, Eigenkapazität 0,6564 pF, Eigenresonanz 46,60 MHz")
        # Its design by the keyboard: the tab order goes on from the window's
        # last control over the section's fold into this section, through the
        # coil's results and its copy button to the wanted inductance and its
        # button.
        self.click("Button2")
        order = (("summary",) + WIRE + ("Button3",) + WIRE_RESULTS +
                 ("Button3Copy", "EdSollIndukt", "Button4"))
        for id in order:
            self.keys(Keys.TAB)
            self.assertEqual(self.state()["focus"], id)
        state = self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual(self.results(WIRE_DESIGN_RESULTS), self.DESIGN_SHOWN)
        self.assertEqual(self.titles(WIRE_DESIGN_RESULTS), self.DESIGN)
        self.assertEqual(state["announcement"],
                         "Anzahl Windungen 30, Spulenlänge 15 mm, Induktivität 9,960 µH, "
                         "Drahtlänge 1508 mm")
        # The shared fields: another wire changes both calculations.
        self.fill(WIRE_DESIGN, ("16", "0,5", "0,55", "10"))
        self.click("Button4")
        self.assertEqual(self.results(WIRE_DESIGN_RESULTS), ("32", "17,6", "10,17", "1609"))
        self.assertEqual(self.titles(WIRE_DESIGN_RESULTS),
                         ("32", "17,6", "10,1723855393779", "1608,59172449667"))

    def test_enter_in_a_field_calculates_its_column(self):
        self.type_into("EdDrWindung", "35")
        state = self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual((state["focus"], self.value("EdDrLaenge")), ("EdDrWindung", "17,5"))
        self.type_into("EdSollIndukt", "9,9")
        self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual(self.value("EdEnWindung"), "30")
        # In a result field Enter presses nothing.
        self.type_into("EdDrWindung", "0")
        self.element("EdDrIndukt").click()
        self.keys(Keys.ENTER)
        self.driver.execute_script("return new Promise((r) => setTimeout(r, 100))")
        self.assertFalse(self.state()["boxOpen"])

    def test_copy_takes_the_tools_line(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        # Nothing to copy before the first result.
        self.assertFalse(self.element("Button3Copy").is_enabled())
        self.click("Button3")
        self.element("Button3Copy").click()
        self.assertEqual(self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0])"), "\t".join(self.COIL))
        self.click("Button4")
        self.element("Button4Copy").click()
        self.assertEqual(self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0])"), "\t".join(self.DESIGN))

    # name, the tool's text, the separator, what the field shows
    FOUR_DIGITS = [
        ("RoundsDown", "28,7918855115961", ",", "28,79"),
        ("TieAsTheTextSays", "1,2345", ",", "1,235"),
        ("BelowTheTie", "1,23449999999999", ",", "1,234"),
        ("NegativeTieAwayFromZero", "-1,2345", ",", "-1,235"),
        ("CarryAddsADigit", "9,9995", ",", "10,00"),
        ("CarryIntoTheThousands", "9999,5", ",", "10000"),
        ("WholeDigitsBeyondFourAreZeros", "32871,797055534", ",", "32870"),
        ("LeadingZerosDoNotCount", "0,000123456", ",", "0,0001235"),
        ("TrailingZeroKept", "0,30898080238668", ",", "0,3090"),
        ("Exponent", "1,59154943071114E16", ",", "1,592E16"),
        ("NegativeExponent", "-2,12676479325587E-34", ",", "-2,127E-34"),
        ("CarryInTheExponent", "9,99995E-7", ",", "1,000E-6"),
        ("FullStop", "3518.75784343374", ".", "3519"),
        ("FourDigitsAsTheyAre", "17,65", ",", "17,65"),
        ("ShortExponentAsItIs", "1E-5", ",", "1E-5"),
        ("WholeNumberAsItIs", "2147483647", ",", "2147483647"),
        ("ZeroAsItIs", "0", ",", "0"),
    ]

    def test_four_digits(self):
        shown = self.driver.execute_async_script(
            "import('./page.js').then((page) => arguments[1](arguments[0].map("
            "([, text, separator]) => page.fourDigits(text, separator))))", self.FOUR_DIGITS)
        self.assertEqual(len(shown), len(self.FOUR_DIGITS))
        for (name, text, _, expected), got in zip(self.FOUR_DIGITS, shown):
            with self.subTest(name, text=text):
                self.assertEqual(got, expected)

    def test_errors_in_their_order(self):
        assert_errors(self, self.ERRORS)


def assert_errors(test, errors):
    """Each error in its box; then the focus on the field the message
    quotes, marked invalid, or else back on the button, and the
    calculation's figures gone."""
    for button, texts, message in errors:
        with test.subTest(message, button=button):
            fields, results = BUILDERS[button]
            test.fill(fields, texts)
            test.driver.execute_script("document.querySelectorAll('[aria-invalid]')"
                                       ".forEach((e) => e.removeAttribute('aria-invalid'))")
            state = test.click(button)
            test.assertEqual((state["boxOpen"], state["modal"], state["caption"], state["text"],
                              state["focus"]),
                             (True, True, APPLICATION_TITLE, message, "MessageBoxOK"))
            test.close_box()
            quoted = [f for f, t in zip(fields, texts) if f"'{t}'" in message]
            focus = quoted[0] if quoted else button
            test.assertEqual(test.state()["focus"], focus)
            test.assertEqual(
                test.driver.execute_script(
                    "return Array.from(document.querySelectorAll('[aria-invalid=true]'), (e) => e.id)"),
                quoted[:1])
            test.assertEqual([test.value(f) for f in results], [""] * len(results))


class SectionsTest(PageTest):
    """The builder's sections after the coil of round wire: its Q at a
    frequency, the toroid and the multilayer coil, each held to the
    command-line tool's lines and messages (tests/test_cli.cpp holds the
    Linux tool to the design values' lines)."""

    # id, value, read-only, the texts of its bound labels
    FIELDS = [
        ("EdGFrequenz", "10000", False, ["Frequenz", "kHz"]),
        ("EdEindringtiefe", "", True, ["Eindringtiefe", "mm"]),
        ("EdGWiderstand", "", True, ["Widerstand bei der Frequenz", "Ω"]),
        ("EdGIndukt", "", True, ["scheinbare Induktivität", "µH"]),
        ("EdGuete", "", True, ["Güte Q"]),
        ("EdGSpule", "", True, ["berechnet für"]),
        ("EdKern", "T50-2", False, ["Kern"]),
        ("EdKernDaten", "4,9 nH/N²; 12,7 × 7,696 × 4,826 mm", True,
         ["AL-Wert; Außen-, Innendurchmesser, Höhe"]),
        ("EdRkDraht", "0,5", False, ["Drahtdurchmesser blank", "mm"]),
        ("EdRkWindung", "21", False, ["Anzahl Windungen"]),
        ("EdRkIndukt", "", True, ["Induktivität", "µH"]),
        ("EdRkDrahtlaenge", "", True, ["Drahtlänge", "mm"]),
        ("EdRkLage", "", True, ["höchstens Windungen in einer Lage"]),
        ("EdRkSollIndukt", "2,2", False, ["gewünschte Induktivität", "µH"]),
        ("EdRkEnWindung", "", True, ["Anzahl Windungen"]),
        ("EdRkEnIndukt", "", True, ["Induktivität", "µH"]),
        ("EdRkEnDrahtlaenge", "", True, ["Drahtlänge", "mm"]),
        ("EdRkEnLage", "", True, ["höchstens Windungen in einer Lage"]),
        ("EdRmAussen", "12,7", False, ["Außendurchmesser", "mm"]),
        ("EdRmInnen", "7,7", False, ["Innendurchmesser", "mm"]),
        ("EdRmHoehe", "4,83", False, ["Höhe", "mm"]),
        ("EdRmPermeab", "10", False, ["Permeabilität µr"]),
        ("EdRmWindung", "21", False, ["Anzahl Windungen"]),
        ("EdRmIndukt", "", True, ["Induktivität", "µH"]),
        ("EdRmAL", "", True, ["AL-Wert", "nH/N²"]),
        ("EdMlDurchm", "10", False, ["Durchmesser des Wickelkörpers", "mm"]),
        ("EdMlBreite", "10", False, ["Wickelbreite", "mm"]),
        ("EdMlDraht", "0,2", False, ["Drahtdurchmesser blank", "mm"]),
        ("EdMlSteigung", "0,23", False, ["Steigung mit Isolierung", "mm"]),
        ("EdMlWindung", "357", False, ["Anzahl Windungen"]),
        ("EdMlIndukt", "", True, ["Induktivität", "µH"]),
        ("EdMlLagen", "", True, ["Anzahl Lagen"]),
        ("EdMlAussen", "", True, ["Außendurchmesser", "mm"]),
        ("EdMlDrahtlaenge", "", True, ["Drahtlänge", "mm"]),
        ("EdMlWiderstand", "", True, ["Widerstand", "Ω"]),
        ("EdMlSollIndukt", "1000", False, ["gewünschte Induktivität", "µH"]),
        ("EdMlEnWindung", "", True, ["Anzahl Windungen"]),
        ("EdMlEnIndukt", "", True, ["Induktivität", "µH"]),
        ("EdMlEnLagen", "", True, ["Anzahl Lagen"]),
        ("EdMlEnAussen", "", True, ["Außendurchmesser", "mm"]),
        ("EdMlEnDrahtlaenge", "", True, ["Drahtlänge", "mm"]),
        ("EdMlEnWiderstand", "", True, ["Widerstand", "Ω"]),
        ("EdSkIndukt", "2", False, ["Induktivität", "µH"]),
        ("EdSkFrequenz", "7050", False, ["Frequenz", "kHz"]),
        ("EdSkKapazitaet", "", True, ["Kapazität", "pF"]),
        ("EdSkKapaz", "100", False, ["Kapazität", "pF"]),
        ("EdSkInduktivitaet", "", True, ["Induktivität", "µH"]),
        ("EdSkDurchm", "16", False, ["mittlerer Durchmesser", "mm"]),
        ("EdSkLaenge", "35", False, ["Spulenlänge", "mm"]),
        ("EdSkSollIndukt", "10", False, ["gewünschte Induktivität", "µH"]),
        ("EdSkWindung", "", True, ["Anzahl Windungen"]),
        ("EdSkEnIndukt", "", True, ["Induktivität", "µH"]),
    ]

    def test_design_values_and_labels(self):
        self.assertEqual([self.element(h).text for h in ("LabelGuete", "LabelRingkern",
                                                          "LabelMehrlagig", "LabelSchwingkreis")],
                         ["Güte der Spule", "Ringkern", "Mehrlagige Spule", "Schwingkreis-Entwurf"])
        got = self.driver.execute_script("""
            return arguments[0].map(([id]) => {
                const e = document.getElementById(id);
                return [id, e.value, e.tagName === "OUTPUT", Array.from(e.labels, (l) => l.textContent)];
            });""", self.FIELDS)
        self.assertEqual(got, [list(f) for f in self.FIELDS])
        self.assertEqual([self.element(f"Button{i}").text for i in range(5, 14)],
                         ["Güte berechnen", "Berechnen", "Windungen berechnen", "Berechnen",
                          "Berechnen", "Windungen berechnen", "Kapazität berechnen",
                          "Induktivität berechnen", "Windungen berechnen"])
        self.assertEqual([p.text for p in self.driver.find_elements(By.CSS_SELECTOR, "p.note")
                          if p.is_displayed()],
                         ["Für die Spule aus Draht oben, bei einer Frequenz unter ihrer "
                          "Eigenresonanz:", "Ein Kern beliebiger Maße mit rechteckigem Querschnitt:",
                          "Zu einer Frequenz das zweite Bauteil des Schwingkreises:",
                          "Die Spule des Fensters oben, Durchmesser und Länge in ganzen mm:",
                          "Kondensatoren der Reihe E12, Spulen als ganze Windungen (nur Tiefpass):"])

    def test_the_list_holds_the_catalogue(self):
        names = self.driver.execute_script(
            "return Array.from(document.getElementById('EdKern').options, (o) => o.value)")
        # Iron powder by size and mix, then the ferrites; three sizes
        # without -10.
        self.assertEqual(len(names), 44)
        self.assertEqual(len(set(names)), 44)
        self.assertEqual((names[:6], names[-2:]), (
            ["T37-1", "T37-2", "T37-3", "T37-6", "T37-10", "T50-1"], ["FT240-43", "FT240-61"]))
        self.assertIn("T106-1", names)
        self.assertNotIn("T106-10", names)
        # The module knows every core of the list.
        for name in names:
            with self.subTest(name):
                self.type_into("EdKern", name)
                self.assertFalse(self.click("Button6")["boxOpen"])
                self.assertTrue(self.value("EdRkLage").isdigit())

    # name, the button, its field texts, the tool's line, what the fields show
    CALCULATIONS = [
        ("QualityOfTheDesignCoil", "Button5", ("16", "0,5", "0,5", "70", "10000"),
         "0,0208980678493889\t7,32216068036686\t30,0282276420193\t234,486845059738",
         ("0,02090", "7,322", "30,03", "234,5")),
        ("QualityAtOneKilohertz", "Button5", ("16", "0,5", "0,5", "70", "1"),
         "2,08980678493889\t0,309006225905362\t28,7918851495367\t0,585440468200633",
         ("2,090", "0,3090", "28,79", "0,5854")),
        ("QualityNearTheResonance", "Button5", ("16", "0,5", "0,5", "70", "46000"),
         "0,00974377437624374\t15,885397820313\t1122,24696209888\t13,2887376761957",
         ("0,009744", "15,89", "1122", "13,29")),
        ("QualityOfAnotherCoil", "Button5", ("30", "1", "2", "10", "3500"),
         "0,0353241819170325\t0,238397847447992\t2,58020928845927\t237,567221439688",
         ("0,03532", "0,2384", "2,580", "237,6")),
        ("Toroid", "Button6", ("T50-2", "0,5", "21"), "2,1609\t349,7718\t45",
         ("2,161", "349,8", "45")),
        ("Ferrite", "Button6", ("FT240-43", "1", "10"), "107,5\t548\t108", ("107,5", "548", "108")),
        ("ToroidDesign", "Button7", ("T50-2", "0,5", "2,2"), "21\t2,1609\t349,7718\t45",
         ("21", "2,161", "349,8", "45")),
        ("FerriteDesign", "Button7", ("FT37-61", "0,3", "1000"), "134\t992,9668\t1651,5768\t46",
         ("134", "993,0", "1652", "46")),
        ("MeasuredToroid", "Button8", ("12,7", "7,7", "4,83", "10", "21"),
         "2,13165591411678\t4,83368688008341", ("2,132", "4,834")),
        ("MultilayerChoke", "Button9", ("10", "10", "0,2", "0,23", "357"),
         "997,218099177363\t9\t14,14\t13363,9298605636\t7,33426033255887",
         ("997,2", "9", "14,14", "13,36", "7,334")),
        ("MultilayerInOneLayer", "Button9", ("10", "10", "0,2", "0,23", "40"),
         "11,754710946661\t1\t10,46\t1285,57263345282\t0,705535307992006",
         ("11,75", "1", "10,46", "1286", "0,7055")),
        ("MultilayerDesign", "Button10", ("10", "10", "0,2", "0,23", "1000"),
         "357\t997,218099177363\t9\t14,14\t13363,9298605636",
         ("357", "997,2", "9", "14,14", "13,36")),
        ("MultilayerDesignOfAnotherBobbin", "Button10", ("20", "10", "0,5", "0,55", "2264"),
         "300\t2264,05605159737\t17\t38,7\t27496,3596164336",
         ("300", "2264", "17", "38,7", "27,50")),
        ("Capacitance", "Button11", ("2", "7050"), "254,819132880333", ("254,8",)),
        ("Inductance", "Button12", ("100", "7050"), "5,09638265760667", ("5,096",)),
        ("TurnsOfTheWindowsCoil", "Button13", ("16", "35", "10"), "37\t10,0132571428571",
         ("37", "10,01")),
    ]

    def test_each_calculation_shows_the_tools_line_and_copies_it(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        for name, button, texts, line, shown in self.CALCULATIONS:
            with self.subTest(name):
                fields, results = BUILDERS[button]
                self.fill(fields, texts)
                state = self.click(button)
                self.assertFalse(state["boxOpen"])
                self.assertEqual(tuple(map(self.value, results)), shown)
                self.assertEqual("\t".join(self.element(f).get_attribute("title") for f in results),
                                 line)
                self.element(button + "Copy").click()
                self.assertEqual(self.driver.execute_async_script(
                    "navigator.clipboard.readText().then(arguments[0])"), line)

    def test_a_result_is_read_out_with_its_labels(self):
        self.assertEqual(self.click("Button5")["announcement"],
                         "Eindringtiefe 0,02090 mm, Widerstand bei der Frequenz 7,322 Ω, "
                         "scheinbare Induktivität 30,03 µH, Güte Q 234,5")
        self.assertEqual(self.click("Button6")["announcement"],
                         "Induktivität 2,161 µH, Drahtlänge 349,8 mm, "
                         "höchstens Windungen in einer Lage 45")

    # the button, the field texts, the box's text: conversions first in field
    # order, then the checks in their order
    ERRORS = [
        ("Button5", ("16", "0,5", "0,5", "0", "abc"),
         "Frequenz: 'abc' ist kein gültiger Gleitkommawert."),
        ("Button5", ("16", "0,5", "0,5", "0", "0"), "Die Windungszahl muss mindestens 1 sein."),
        ("Button5", ("16", "0,5", "0,5", "70", "0"), "Die Frequenz muss größer als 0 sein."),
        ("Button5", ("16", "0,5", "0,5", "70", "50000"),
         "Die Frequenz muss unter der Eigenresonanz der Spule liegen."),
        ("Button6", ("T50-2", "abc", "7,5"),
         "Drahtdurchmesser blank: 'abc' ist kein gültiger Gleitkommawert."),
        ("Button6", ("T50-2", "0", "0"), "Der Drahtdurchmesser muss größer als 0 sein."),
        ("Button6", ("T50-2", "4", "0"), "Der Draht ist zu dick für den Kern."),
        ("Button6", ("T50-2", "0,5", "0"), "Die Windungszahl muss mindestens 1 sein."),
        ("Button7", ("T50-2", "0,5", "0"), "Die gewünschte Induktivität muss größer als 0 sein."),
        ("Button7", ("T50-2", "0,5", "1e30"),
         "Für diese Induktivität sind mehr als 2147483647 Windungen nötig."),
        ("Button8", ("12,7", "0", "0", "0", "0"), "Der Innendurchmesser muss größer als 0 sein."),
        ("Button8", ("7", "7,7", "0", "0", "0"),
         "Der Außendurchmesser muss größer als der Innendurchmesser sein."),
        ("Button8", ("12,7", "7,7", "0", "0", "0"), "Die Höhe muss größer als 0 sein."),
        ("Button8", ("12,7", "7,7", "4,83", "0", "0"), "Die Permeabilität muss größer als 0 sein."),
        ("Button8", ("12,7", "7,7", "4,83", "10", "0"), "Die Windungszahl muss mindestens 1 sein."),
        ("Button9", ("0", "0", "0", "0", "1,5"),
         "Anzahl Windungen: '1,5' ist kein gültiger Integerwert."),
        ("Button9", ("0", "0", "0", "0", "0"), "Der Durchmesser muss größer als 0 sein."),
        ("Button9", ("10", "0", "0", "0", "0"), "Der Drahtdurchmesser muss größer als 0 sein."),
        ("Button9", ("10", "0", "0,2", "0,1", "0"),
         "Die Steigung muss mindestens so groß wie der Drahtdurchmesser sein."),
        ("Button9", ("10", "0,2", "0,2", "0,23", "0"),
         "Die Wickelbreite muss mindestens eine Steigung sein."),
        ("Button9", ("10", "10", "0,2", "0,23", "0"), "Die Windungszahl muss mindestens 1 sein."),
        ("Button9", ("10", "10", "0,01", "0,01", "2147483647"),
         "Die Spule ist zu groß für die Rechnung: mehr als 7000000 Paare von Windungen."),
        ("Button10", ("10", "10", "0,2", "0,23", "0"),
         "Die gewünschte Induktivität muss größer als 0 sein."),
    ]

    def test_errors_in_their_order(self):
        assert_errors(self, self.ERRORS)

    def test_enter_in_a_field_or_the_list_calculates_its_column(self):
        self.type_into("EdGFrequenz", "1")
        self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual((self.state()["focus"], self.value("EdGuete")), ("EdGFrequenz", "0,5854"))
        self.driver.execute_script("document.getElementById('EdKern').focus()")
        self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual(self.value("EdRkIndukt"), "2,161")
        self.type_into("EdRkSollIndukt", "2,3")
        self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual(self.value("EdRkEnWindung"), "22")
        self.type_into("EdMlSteigung", "0,25")
        self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual(self.value("EdMlLagen"), "9")
        self.assertEqual(self.value("EdMlEnWindung"), "")

    def test_the_tab_order_runs_through_every_section(self):
        # A copy button, and one that takes a result over, takes the focus
        # once there is something to copy or take.
        for button in BUILDERS:
            self.click(button)
        self.driver.execute_script("document.getElementById('Button4Copy').focus()")
        order = [
            "summary", "EdGFrequenz", "Button5", *QUALITY_RESULTS, "EdGSpule", "Button5Copy",
            "summary", "EdKern", "EdKernDaten", *TOROID[1:], "Button6", *TOROID_RESULTS,
            "Button6Copy", "EdRkSollIndukt", "Button7", *TOROID_DESIGN_RESULTS, "Button7Take",
            "Button7Copy", *MEASURED_TOROID, "Button8", *MEASURED_TOROID_RESULTS, "Button8Copy",
            "summary", *MULTILAYER, "Button9", *MULTILAYER_RESULTS, "Button9Copy",
            "EdMlSollIndukt", "Button10", *MULTILAYER_DESIGN_RESULTS, "EdMlEnWiderstand",
            "Button10Copy", "summary", *CAPACITANCE, "Button11", "EdSkKapazitaet", "Button11Copy",
            "EdSkKapaz", "Button12", "EdSkInduktivitaet", "Button12Copy", *TURNS, "Button13",
            "EdSkWindung", "EdSkEnIndukt", "Button13Copy"]
        reached = []
        for _ in order:
            self.keys(Keys.TAB)
            reached.append(self.state()["focus"])
        self.assertEqual(reached, order)


class KeyboardTest(PageTest):
    def test_tab_and_shift_tab_follow_the_tab_order_and_select(self):
        self.assertEqual(self.state()["focus"], TAB_ORDER[0])
        for id in TAB_ORDER[1:]:
            self.keys(Keys.TAB)
            self.assert_reached(id)
        for id in reversed(TAB_ORDER[:-1]):
            self.chord(Keys.SHIFT, Keys.TAB)
            self.assert_reached(id)

    def assert_reached(self, id):
        state = self.state()
        self.assertEqual(state["focus"], id)
        if id.startswith("Ed"):
            self.assertEqual(state["selection"], [0, len(self.value(id))], id)

    def test_a_click_into_a_field_places_the_caret(self):
        field = self.element("EdLaenge")
        ActionChains(self.driver).move_to_element_with_offset(field, 0, 0).click().perform()
        start, end = self.state()["selection"]
        self.assertEqual(start, end)

    def test_enter_and_escape_in_a_field_press_nothing(self):
        # Any press would now open a box.
        self.fill(COIL, ("abc", "35", "70"))
        self.fill(RESONANCE, ("abc", "5"))
        for field in COIL + ("EdIndukt",) + RESONANCE + ("EdFrequenz",):
            self.element(field).click()
            self.keys(Keys.ENTER, Keys.ESCAPE)
        self.driver.execute_script("return new Promise((r) => setTimeout(r, 100))")
        self.assertFalse(self.state()["boxOpen"])
        self.assertEqual((self.value("EdIndukt"), self.value("EdFrequenz")), ("35,84", ""))

    def test_space_and_enter_press_the_focused_button(self):
        self.fill(COIL, ("16", "35", "35"))
        self.tab_to("Button1")
        self.assertEqual(self.settled(lambda: self.keys(" "))["focus"], "Button1")
        self.assertEqual(self.value("EdIndukt"), "8,96")
        self.type_into("EdWindung", "70")
        self.tab_to("Button1")
        self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual(self.value("EdIndukt"), "35,84")
        self.tab_to("Button2")
        self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual(self.value("EdFrequenz"), "11889,158")
        # Escape on a button presses nothing.
        self.type_into("EdKapaz", "0")
        self.tab_to("Button2")
        self.keys(Keys.ESCAPE)
        self.driver.execute_script("return new Promise((r) => setTimeout(r, 100))")
        self.assertFalse(self.state()["boxOpen"])

    def tab_to(self, id):
        for _ in TAB_ORDER:
            if self.state()["focus"] == id:
                return
            self.keys(Keys.TAB)
        self.fail(f"Tab does not reach {id}")

    def test_enter_on_ok_closes_the_box_and_the_focus_returns(self):
        self.fill(COIL, ("16", "0", "70"))
        self.tab_to("Button1")
        self.assertEqual(self.settled(lambda: self.keys(Keys.ENTER))["focus"], "MessageBoxOK")
        self.close_box(lambda: self.keys(Keys.ENTER))
        self.assertEqual(self.state()["focus"], "Button1")
        self.assertEqual(self.value("EdIndukt"), "35,84")


# Watches the main thread and a button while a calculation runs: the
# longest task the page's thread ran, and each value of aria-busy.
WATCH = """
window.watched = {longest: 0, busy: []};
new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
        watched.longest = Math.max(watched.longest, entry.duration);
}).observe({type: "longtask"});
const button = document.getElementById(arguments[0]);
new MutationObserver(() => watched.busy.push(button.getAttribute("aria-busy")))
    .observe(button, {attributes: true, attributeFilter: ["aria-busy"]});
"""


def a_slow_calculation(test, url):
    """The page on URL follows a link to a calculation that takes a while
    (the multilayer design whose answer lies in the last, unfilled layer):
    the page's own thread stays free, the button says that it is busy and
    the answer comes all the same."""
    test.browser.open(url)
    test.driver.execute_script(WATCH, "Button10")
    test.driver.execute_script("location.hash = '#mehrlagig-entwurf=10;1166666,5;0,5;0,5;1600000'")
    test.browser.wait_until("return watched.busy.length > 0")
    # Keys still reach a field while the module calculates.
    test.type_into("EdDurchm", "17")
    test.browser.wait_until("return watched.busy.length === 2", timeout=120)
    watched = test.driver.execute_script("return watched")
    test.assertEqual(watched["busy"], ["true", None])
    test.assertLess(watched["longest"], 200)
    test.assertNotEqual(test.value("EdMlEnWindung"), "")


class WorkerTest(PageTest):
    def test_a_slow_calculation_leaves_the_page_answering(self):
        a_slow_calculation(self, self.server.url)


class LanguageTest(PageTest):
    def test_german_writes_the_comma(self):
        self.fill(COIL, ("30", "40", "25"))
        self.click("Button1")
        self.assertEqual(self.value("EdIndukt"), "14,0625")
        self.click("Button2")
        self.assertEqual(self.value("EdFrequenz"), "11889,158")

    def test_a_language_change_takes_effect_at_the_next_calculation(self):
        self.fill(COIL, ("30", "40", "25"))
        # navigator.language becomes en-US, but no event tells the page yet.
        agent = self.driver.execute_script("return navigator.userAgent")
        self.driver.execute_cdp_cmd("Network.setUserAgentOverride",
                                    {"userAgent": agent, "acceptLanguage": "en-US"})
        try:
            self.assertEqual(self.driver.execute_script("return navigator.language"), "en-US")
            self.click("Button1")
            self.assertEqual(self.value("EdIndukt"), "14,0625")
            self.change_browser_language("en-US")
            self.click("Button1")
            self.assertEqual(self.value("EdIndukt"), "14.0625")
            self.assertEqual(self.click("Button2")["text"],
                             "'35,84' ist kein gültiger Gleitkommawert.")
            self.close_box()
        finally:
            self.driver.execute_cdp_cmd("Network.setUserAgentOverride",
                                        {"userAgent": agent, "acceptLanguage": self.language})

    def change_browser_language(self, language):
        """Changes the browser's language setting as its settings page does,
        which sends every page a languagechange event. Headless Chromium then
        goes back to its --accept-lang, which the override above hides."""
        page = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        try:
            self.driver.get("chrome://settings/")
            self.driver.execute_async_script(
                "chrome.settingsPrivate.setPref('intl.accept_languages', arguments[0], '',"
                " arguments[1])", language)
        finally:
            self.driver.close()
            self.driver.switch_to.window(page)
        self.driver.execute_script("return new Promise((r) => setTimeout(r, 100))")


class EnglishTest(PageTest):
    language = "en-US"

    def test_english_writes_the_full_stop(self):
        # The design's texts stay as they are: nothing is computed at the start.
        self.assertEqual((self.value("EdIndukt"), self.value("EdInduktiv")), ("35,84", "35,84"))
        self.fill(COIL, ("30", "40", "25"))
        self.click("Button1")
        self.assertEqual(self.value("EdIndukt"), "14.0625")
        self.assertEqual(self.click("Button2")["text"], "'35,84' ist kein gültiger Gleitkommawert.")
        self.close_box()
        self.type_into("EdInduktiv", "35.84")
        self.click("Button2")
        self.assertEqual(self.value("EdFrequenz"), "11889.158")


class OfflineTest(PageTest):
    def test_a_reload_without_network_still_calculates(self):
        wait_for_the_worker(self.driver)
        self.server.shutdown()
        self.server.server_close()
        self.driver.refresh()
        self.browser.wait_until("return document.documentElement.dataset.ready !== undefined")
        # The server is gone: what the page has comes from the cache.
        with self.assertRaises(OSError):
            socket.create_connection(self.server.server_address, timeout=1).close()
        self.fill(COIL, ("30", "40", "25"))
        self.click("Button1")
        self.assertEqual(self.value("EdIndukt"), "14,0625")
        self.fill(RESONANCE, ("-1", "1"))
        self.assertEqual(self.click("Button2")["caption"], "spulen.wasm")
        self.close_box()
        self.browser.wait_until("return document.getElementById('EdFrequenz').value === '0'")


class LoadFailureTest(PageTest):
    """A site whose WebAssembly file is missing, as after a broken upload."""

    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.mkdtemp(prefix="spulen-site-")
        shutil.copytree(browser.site_folder(), cls.site, dirs_exist_ok=True)
        os.remove(os.path.join(cls.site, "spulen.wasm"))
        cls.server = browser.serve.serve(cls.site)
        cls.browser = browser.Browser()
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.site, ignore_errors=True)

    def setUp(self):
        self.driver.get(self.server.url)

    def test_a_click_says_that_the_module_is_missing(self):
        self.browser.wait_until("return document.getElementById('Button1') !== null")
        state = self.click("Button1")
        self.assertEqual((state["caption"], state["text"], state["focus"]),
                         (APPLICATION_TITLE, "Das Rechenwerk der Seite ließ sich nicht laden.",
                          "MessageBoxOK"))
        self.close_box()
        self.assertEqual((self.value("EdIndukt"), self.state()["focus"]), ("35,84", "Button1"))
        # The missing file, and why the page cannot calculate.
        messages = [m["message"] for m in self.browser.console_messages()]
        self.assertEqual(len(messages), 2, messages)
        self.assertIn("spulen.wasm", messages[0])

    def tearDown(self):
        pass


class FilterTest(PageTest):
    """The 40 m low-pass of the Handbuch, from the cut-off to the parts on a
    T50-2: the table against the tool's lines, the plot and its words."""

    DESIGN = ("500,057447831867", "1,49476202440959", "861,182233255579", "1,49476202440959",
              "500,057447831867", "8283,44141496783")
    BUILT_LOSSES = ("0,000208113477772718", "32,040776166031", "51,621529266172")

    def table(self, id):
        return self.driver.execute_script(
            f"return Array.from(document.getElementById('{id}').tBodies[0].rows, (r) => {{"
            " const cells = Array.from(r.cells, (c) => c.textContent);"
            " if (r.cells[0].colSpan === 2) cells.splice(1, 0, '');"
            " return [...cells, r.querySelector('[data-full]').dataset.full]; })")

    def press(self, button, curves):
        self.element(button).click()
        self.browser.wait_until(
            "const p = document.getElementById('FilterPlot');"
            f" return !p.hidden && p.querySelectorAll('polyline').length === {curves}"
            " || document.getElementById('MessageBox').open", timeout=30)

    def test_the_40_m_low_pass_from_cut_off_to_parts(self):
        self.fill(("EdFiOrdnung", "EdFiWelligkeit", "EdFiFrequenz", "EdFiImpedanz"),
                  ("5", "0,1", "7300", "50"))
        self.assertTrue(self.element("EdFiObere").find_element(By.XPATH, "..").get_attribute(
            "hidden"))
        self.press("ButtonFilter", 1)
        rows = self.table("FilterTabelle")
        self.assertEqual(tuple(row[3] for row in rows), self.DESIGN)
        self.assertEqual([row[:3] for row in rows], [
            ["C1", "gegen Masse", "500,1 pF"], ["L2", "in Reihe", "1,495 µH"],
            ["C3", "gegen Masse", "861,2 pF"], ["L4", "in Reihe", "1,495 µH"],
            ["C5", "gegen Masse", "500,1 pF"],
            ["Frequenz bei 3 dB Dämpfung", "", "8283 kHz"]])
        plot = self.driver.execute_script(
            "const svg = document.querySelector('#FilterPlot svg');"
            " return [svg.getAttribute('role'), svg.getAttribute('aria-label'),"
            " svg.querySelector('polyline').getAttribute('points').split(' ').length,"
            " document.getElementById('FilterPlotText').textContent]")
        self.assertEqual(plot[:3], ["img", "Einfügedämpfung über der Frequenz", 200])
        self.assertEqual(self.schematic("FilterSchaltung"), self.parts("FilterTabelle"))
        drawing = self.driver.execute_script(
            "const svg = document.querySelector('#FilterSchaltung svg');"
            " const by = (a) => document.getElementById(svg.getAttribute(a)).textContent;"
            " return [svg.getAttribute('role'), by('aria-labelledby'), by('aria-describedby')]")
        self.assertEqual(drawing, [
            "img", "Schaltbild des Filters",
            "Quelle 50 Ω, C1 gegen Masse 500,1 pF, L2 in Reihe 1,495 µH, C3 gegen Masse 861,2 pF,"
            " L4 in Reihe 1,495 µH, C5 gegen Masse 500,1 pF, Last 50 Ω"])
        self.assertRegex(plot[3], r"^Einfügedämpfung der genauen Werte: 0,\d+ dB bei 7300 kHz"
                                  r" \(f\), 3\d,\d\d dB bei 14,60 MHz \(2 f\), \d\d,\d\d dB bei"
                                  r" 21,90 MHz \(3 f\)$")

        self.press("ButtonFilterBau", 2)
        built = self.table("FilterBauTabelle")
        self.assertEqual([row[2] for row in built[:5]], [
            "470 pF", "17 Windungen auf T50-2, 1,416 µH", "820 pF",
            "17 Windungen auf T50-2, 1,416 µH", "470 pF"])
        self.assertEqual(tuple(row[3] for row in built[5:]), self.BUILT_LOSSES)
        self.assertEqual(self.schematic("FilterBauSchaltung"), self.parts("FilterBauTabelle"))
        self.assertIn("Einfügedämpfung der gebauten Teile: 0,0002081 dB bei 7300 kHz (f),"
                      " 32,04 dB bei 14,60 MHz (2 f), 51,62 dB bei 21,90 MHz (3 f)",
                      self.value_text("FilterPlotText"))
        self.coil_goes_into_the_toroid_section()
        # A changed field leaves the figures behind.
        self.type_into("EdFiOrdnung", "7")
        self.assertTrue(self.element("FilterPlot").get_attribute("hidden"))

    def coil_goes_into_the_toroid_section(self):
        # Stale figures of another coil, in a closed section, before the press.
        self.click("Button6")
        self.driver.execute_script(
            "document.getElementById('EdKern').closest('details').open = false")
        take = self.element("FilterBauTabelleL2")
        self.assertEqual(take.text, "Übernehmen")
        take.click()
        self.assertEqual((self.value("EdKern"), self.value("EdRkWindung")), ("T50-2", "17"))
        self.assertEqual([self.value(f) for f in TOROID_RESULTS], ["", "", ""])
        self.assertTrue(self.driver.execute_script(
            "return document.getElementById('EdKern').closest('details').open"))
        self.assertEqual(self.state()["focus"], "Button6")
        # The tool: ringkern T50-2 0,5 17 gives 1,4161 µH, 283,1486 mm, 45.
        self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual([self.value(f) for f in TOROID_RESULTS], ["1,416", "283,1", "45"])
        self.assertEqual(self.element("EdRkIndukt").get_attribute("title"), "1,4161")

    def schematic(self, id):
        """Each part of the drawing: its name, whether it goes to ground,
        its label's lines."""
        return self.driver.execute_script(
            f"return Array.from(document.querySelectorAll('#{id} g.part'), (g) => {{"
            " const [name, ...lines] = Array.from(g.querySelectorAll('tspan'), (t) => t.textContent);"
            " return [name, g.classList.contains('shunt'), lines.join(' ')]; })")

    def parts(self, id):
        """The same from the table."""
        return [[name, place.endswith("gegen Masse"), value]
                for name, place, value, *_ in self.table(id) if re.fullmatch(r"[LC]\d+", name)]

    # name, kind, order, ripple, frequency, upper edge, the parts to ground
    SCHEMATICS = [
        ("HighPass", "Hochpass", "4", "0", "7000", None,
         ["C1", False, "L2", True, "C3", False, "L4", True]),
        ("BandPass", "Bandpass", "3", "0,1", "7000", "7200",
         ["L1", True, "C1", True, "L2", False, "C2", False, "L3", True, "C3", True]),
        ("LongLowPass", "Tiefpass", "15", "0", "7000", None,
         [part for k in range(1, 16) for part in (f"{'CL'[1 - k % 2]}{k}", k % 2 == 1)]),
    ]

    def test_the_schematic_draws_the_tables_parts(self):
        for name, kind, order, ripple, frequency, upper, layout in self.SCHEMATICS:
            with self.subTest(name):
                Select(self.element("EdFiArt")).select_by_visible_text(kind)
                self.fill(("EdFiOrdnung", "EdFiWelligkeit", "EdFiFrequenz"),
                          (order, ripple, frequency))
                if upper:
                    self.type_into("EdFiObere", upper)
                self.press("ButtonFilter", 1)
                drawn = self.schematic("FilterSchaltung")
                self.assertEqual(drawn, self.parts("FilterTabelle"))
                self.assertEqual([part for row in drawn for part in row[:2]], layout)
                # However long the ladder, the page does not scroll sideways.
                self.assertEqual(self.driver.execute_script(
                    "const e = document.documentElement; return e.scrollWidth - e.clientWidth"), 0)

    def test_an_error_names_its_field(self):
        self.type_into("EdFiOrdnung", "4")
        self.element("ButtonFilter").click()
        self.browser.wait_until("return document.getElementById('MessageBox').open")
        self.assertIn("ungerade Ordnung", self.element("MessageBoxText").text)
        self.close_box()
        self.assertTrue(self.element("FilterTabelle").get_attribute("hidden"))

    def value_text(self, id):
        return self.driver.execute_script(f"return document.getElementById('{id}').textContent")


# The Q plot as numbers: its name and words, the curve's vertices, the
# marked point, and where the axes put their ticks.
QUALITY_PLOT = """
const figure = document.getElementById("GuetePlot");
const svg = figure.querySelector("svg");
if (figure.hidden || !svg)
    return {hidden: figure.hidden, drawn: svg !== null};
const dot = svg.querySelector("circle");
const grid = (path) => path.getAttribute("d").match(/[-\\d.]+/g).map(Number);
return {
    hidden: false,
    role: svg.getAttribute("role"),
    name: svg.getAttribute("aria-label"),
    words: document.getElementById(svg.getAttribute("aria-describedby")).textContent,
    points: svg.querySelector("polyline").getAttribute("points").split(" "),
    dot: [dot.getAttribute("cx"), dot.getAttribute("cy")],
    dotTitle: dot.querySelector("title").textContent,
    // Each tick's text at its grid line: x for the frequency, y for the Q.
    ticks: Array.from(svg.querySelectorAll(".axes text"), (t) => [t.textContent, Number(t.getAttribute("x")), Number(t.getAttribute("y"))]),
    lines: Array.from(svg.querySelectorAll(".grid"), grid),
};
"""


class QualityPlotTest(PageTest):
    """The design coil's Q over frequency, drawn after its Q up to the
    self-resonance: the marked point is the section's figure, the curve the
    module's, and the plot goes with the figures."""

    # The tool: guete 16 0,5 0,5 70 10 gives 5,80720166514139 at the plot's
    # first frequency, the decade of 10 kHz three decades below the
    # self-resonance of 46598,22 kHz.
    FIRST_Q = 5.80720166514139

    def plot(self):
        return self.driver.execute_script(QUALITY_PLOT)

    def calculate(self):
        self.click("Button5")
        self.browser.wait_until("return !document.getElementById('GuetePlot').hidden", timeout=30)
        return self.plot()

    def test_the_plot_of_the_calculated_q(self):
        self.assertTrue(self.plot()["hidden"])
        plot = self.calculate()
        q = self.value("EdGuete")
        self.assertEqual(q, "234,5")
        self.assertEqual((plot["role"], plot["name"]),
                         ("img", "Güte über der Frequenz bis zur Eigenresonanz"))
        self.assertRegex(plot["words"], rf"^Güte Q {q} bei 10,00 MHz, der berechneten Frequenz;"
                                        r" die höchste Güte 2\d\d,\d bei 2\d,\d\d MHz; bis zur"
                                        r" Eigenresonanz bei 46,60 MHz fällt sie auf 0\.$")
        self.assertEqual(plot["dotTitle"], f"f 10,00 MHz: Güte Q {q}")
        # The marked point lies on the curve: the module gave the same Q there.
        self.assertIn(",".join(plot["dot"]), plot["points"])
        self.assertGreaterEqual(len(plot["points"]), 160)
        # The curve starts at the first decade, at the tool's Q for it.
        ticks = {text: (x, y) for text, x, y in plot["ticks"]}
        first_x, first_y = map(float, plot["points"][0].split(","))
        self.assertAlmostEqual(first_x, ticks["10 kHz"][0], delta=0.05)
        self.assertEqual([t for t in ticks if t.endswith("Hz")],
                         ["10 kHz", "100 kHz", "1000 kHz", "10 MHz"])
        # The Q axis from its tick 0 to its highest, by their grid lines.
        levels = sorted((float(t.replace(",", ".")), y - 4) for t, (x, y) in ticks.items()
                        if re.fullmatch(r"\d+", t))
        (zero, bottom), (top_q, top) = levels[0], levels[-1]
        self.assertEqual(zero, 0)
        self.assertIn(top, [line[1] for line in plot["lines"]])
        q_at = lambda y: (bottom - y) / (bottom - top) * top_q
        self.assertAlmostEqual(q_at(first_y), self.FIRST_Q, delta=0.06 * top_q / (bottom - top))
        self.assertAlmostEqual(q_at(float(plot["dot"][1])), float(q.replace(",", ".")),
                               delta=0.06 * top_q / (bottom - top))

    def test_the_plot_fits_a_phone(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 640, "deviceScaleFactor": 1, "mobile": True})
        try:
            self.calculate()
            box = self.driver.execute_script(
                "const r = document.querySelector('#GuetePlot svg').getBoundingClientRect();"
                " return [r.left, r.right, r.height, document.documentElement.scrollWidth,"
                " document.documentElement.clientWidth]")
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.assertGreaterEqual(box[0], 0)
        self.assertLessEqual(box[1], 360)
        self.assertGreater(box[2], 100)
        self.assertLessEqual(box[3], box[4])

    def test_the_plot_goes_with_the_figures(self):
        self.calculate()
        self.type_into("EdGFrequenz", "20000")
        self.assertTrue(self.plot()["hidden"])
        self.assertFalse(self.plot()["drawn"])
        self.assertEqual(self.calculate()["words"][:28], "Güte Q 281,7 bei 20,00 MHz, ")
        # Above the self-resonance the Q is refused, and the plot goes too.
        self.type_into("EdGFrequenz", "50000")
        self.click("Button5")
        self.assertIn("Eigenresonanz", self.state()["text"])
        self.close_box()
        self.assertTrue(self.plot()["hidden"])
        # A new coil takes the plot of the old one away.
        self.type_into("EdGFrequenz", "10000")
        self.calculate()
        self.type_into("EdDrWindung", "60")
        self.assertTrue(self.plot()["hidden"])


class PhoneTest(PageTest):
    browser_options = {"mobile": {
        "deviceMetrics": {"width": 360, "height": 640, "pixelRatio": 2, "touch": True,
                          "mobile": True}}}

    def test_sections_stack_without_sideways_scrolling(self):
        layout = self.driver.execute_script("""
            const box = (e) => e.getBoundingClientRect();
            const sections = Array.from(document.querySelectorAll("section"), box);
            return {
                viewport: document.documentElement.clientWidth,
                scrollWidth: document.documentElement.scrollWidth,
                firstBottom: sections[0].bottom, secondTop: sections[1].top,
                secondBottom: sections[1].bottom, thirdTop: sections[2].top,
                controls: Array.from(document.querySelectorAll("input, select, button, label, h1, h2, p"),
                    (e) => ({id: e.id || e.tagName, left: box(e).left, right: box(e).right,
                             width: box(e).width, height: box(e).height,
                             touch: e.matches("input, select, button")})),
            };""")
        self.assertEqual(layout["viewport"], 360)
        self.assertLessEqual(layout["scrollWidth"], layout["viewport"])
        self.assertGreaterEqual(layout["secondTop"], layout["firstBottom"])
        self.assertGreaterEqual(layout["thirdTop"], layout["secondBottom"])
        for c in layout["controls"]:
            if c["width"] == 0:
                continue  # the closed box
            with self.subTest(c["id"]):
                self.assertGreaterEqual(c["left"], 0)
                self.assertLessEqual(c["right"], 360)
                if c["touch"]:
                    self.assertGreaterEqual(min(c["width"], c["height"]), 44)

    def type_into(self, field, text):
        # A tap within Chromium's double-tap time of the last one, as a test
        # taps, focuses the field without placing its caret, and Ctrl+A then
        # selects the page; a person's taps are further apart.
        time.sleep(0.35)
        super().type_into(field, text)

    def test_a_tap_calculates_and_the_box_fits(self):
        self.fill(RESONANCE, ("1e155", "1e155"))
        self.click("Button2")
        box = self.driver.execute_script("""
            const r = document.getElementById("MessageBox").getBoundingClientRect();
            return [r.left, r.right, document.getElementById("MessageBoxOK").getBoundingClientRect().height];""")
        self.assertGreaterEqual(box[0], 0)
        self.assertLessEqual(box[1], 360)
        self.assertGreaterEqual(box[2], 44)
        self.close_box()
        self.type_into("EdKapaz", "5")
        self.type_into("EdInduktiv", "35,84")
        self.click("Button2")
        self.assertEqual(self.value("EdFrequenz"), "11889,158")

    def test_a_built_filter_scrolls_only_within_its_boxes(self):
        self.element("ButtonFilterBau").click()
        self.browser.wait_until(
            "return document.getElementById('FilterPlot').querySelectorAll('polyline').length"
            " === 2", timeout=30)
        boxes = self.driver.execute_script("""
            const e = document.documentElement;
            return [e.scrollWidth - e.clientWidth,
                    ...["FilterBauTabelle", "FilterSchaltung", "FilterBauSchaltung"].map((id) => {
                        const box = document.getElementById(id);
                        const scroller = box.querySelector(".scroller") ?? box;
                        return box.getBoundingClientRect().right <= 360
                            && scroller.scrollWidth > scroller.clientWidth;
                    })];""")
        self.assertEqual(boxes, [0, True, True, True])


def contrast(a, b):
    """WCAG's contrast ratio of two sRGB colours."""
    def luminance(rgb):
        linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in rgb]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


# The pixels across each edge of every control that a screenshot shows, in
# the middle of the edge: the one 3 pixels outside it, then its outermost.
EDGE_PIXELS = """
const [picture, done] = arguments;
const image = new Image();
image.src = "data:image/png;base64," + picture;
image.decode().then(() => {
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const pixel = (x, y) => {
        const at = 4 * (Math.floor(y) * image.width + Math.floor(x));
        return Array.from(data.slice(at, at + 3));
    };
    done(Array.from(document.querySelectorAll("input, select, button:enabled"))
        .filter((e) => e.checkVisibility())
        .map((e) => {
            const r = e.getBoundingClientRect();
            const x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
            // Where an edge falls between pixels, it is drawn on either.
            const across = (outside, edge, inward) =>
                [outside(edge - 3 * inward), ...[-0.5, 0, 1].map((d) => outside(edge + d * inward))];
            return {id: e.id, edges: [
                across((at) => pixel(at, y), r.left, 1), across((at) => pixel(at, y), r.right - 1, -1),
                across((at) => pixel(x, at), r.top, 1), across((at) => pixel(x, at), r.bottom - 1, -1)]};
        }));
});
"""

# Every control and text box the page shows, by its line boxes.
LAYOUT = """
const boxes = [];
for (const e of document.querySelectorAll("input, output, select, button, label, a, h1, h2, p, #BuilderList")) {
    const rects = e.matches("label, a, #BuilderList") ? Array.from(e.getClientRects())
                                                      : [e.getBoundingClientRect()];
    for (const r of rects)
        if (r.width > 0 && r.height > 0 && e.checkVisibility())
            boxes.push({id: e.id || e.tagName + ":" + e.textContent.slice(0, 20),
                        left: r.left, right: r.right, top: r.top + scrollY,
                        bottom: r.bottom + scrollY});
}
const sections = Array.from(document.querySelectorAll("main section"), (s) => s.getBoundingClientRect());
return {
    boxes,
    width: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth,
    height: document.documentElement.scrollHeight,
    stacked: sections[1].top > sections[0].top,
    // A row holds its place in its section's grid even when it is empty.
    emptyRows: Array.from(document.querySelectorAll(".row")).filter((row) =>
        row.checkVisibility() &&
        !Array.from(row.children).some((c) => c.getBoundingClientRect().width > 0)).length,
    buttons: Array.from(document.querySelectorAll("button")).filter((b) => b.checkVisibility()).length,
};
"""


class LookTest(PageTest):
    """The page in the light and the dark scheme, at every width and on
    paper."""

    WIDTHS = (360, 480, 641, 768, 865, 1024, 1440)

    def emulate(self, width, height=900, media="", scheme="light"):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 641})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "media": media, "features": [{"name": "prefers-color-scheme", "value": scheme}]})

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})
        super().tearDown()

    def assert_no_overlap(self, boxes):
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                overlap = (min(a["right"], b["right"]) - max(a["left"], b["left"]),
                           min(a["bottom"], b["bottom"]) - max(a["top"], b["top"]))
                self.assertFalse(overlap[0] > 0.5 and overlap[1] > 0.5,
                                 f"{a['id']} overlaps {b['id']}")

    def test_every_edge_stands_out_in_both_schemes(self):
        for id in ("Button1",) + tuple(BUILDERS):
            self.click(id)
        for scheme in ("light", "dark"):
            self.emulate(1024, 700, scheme=scheme)
            # The whole page in one picture.
            height = self.driver.execute_script("return document.documentElement.scrollHeight")
            self.emulate(1024, height, scheme=scheme)
            picture = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            controls = self.driver.execute_async_script(EDGE_PIXELS, picture["data"])
            self.assertGreater(len(controls), 25)
            for control in controls:
                with self.subTest(scheme=scheme, control=control["id"]):
                    # Each edge is seen against what is beside it.
                    ratios = [max(contrast(outside, edge) for edge in inside)
                              for outside, *inside in control["edges"]]
                    self.assertGreaterEqual(min(ratios), 3, ratios)

    def test_every_width(self):
        for width in self.WIDTHS:
            with self.subTest(width=width):
                self.emulate(width)
                layout = self.driver.execute_script(LAYOUT)
                # Less the scroll bar, where there is one.
                self.assertGreaterEqual(layout["width"], width - 20)
                self.assertLessEqual(layout["scrollWidth"], layout["width"])
                self.assert_no_overlap(layout["boxes"])
                for box in layout["boxes"]:
                    self.assertGreaterEqual(box["left"], 0, box["id"])
                    self.assertLessEqual(box["right"], layout["width"], box["id"])
                # A row kept to line up with the other section only where
                # the sections stand side by side.
                self.assertEqual(layout["stacked"], width < 864)
                if layout["stacked"]:
                    self.assertEqual(layout["emptyRows"], 0)

    def test_print_on_one_page(self):
        for id in ("Button1", "Button2") + tuple(BUILDERS):
            self.click(id)
        # Folded sections are printed all the same.
        for summary in self.driver.find_elements(By.TAG_NAME, "summary"):
            summary.click()
        # A4 less the page's margins: 186 by 273 mm, at 96 pixels to the inch.
        self.emulate(703, 1031, media="print")
        layout = self.driver.execute_script(LAYOUT)
        self.assertEqual(layout["buttons"], 0)
        self.assertLessEqual(layout["height"], 1031)
        self.assertLessEqual(layout["scrollWidth"], 703)
        self.assert_no_overlap(layout["boxes"])
        shown = {box["id"] for box in layout["boxes"]}
        for id in TAB_ORDER + BUILDER_FIELDS:
            if not id.startswith("Button"):
                self.assertIn(id, shown)
        pdf = base64.b64decode(self.driver.execute_cdp_cmd(
            "Page.printToPDF", {"preferCSSPageSize": True})["data"])
        self.assertEqual(len(re.findall(rb"/Type\s*/Page(?!s)", pdf)), 1)


class UpdateTest(PageTest):
    """A new build of the site put on the server while the page is open."""

    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.mkdtemp(prefix="spulen-site-")
        shutil.copytree(browser.site_folder(), cls.site, dirs_exist_ok=True)
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.site, ignore_errors=True)

    def test_a_new_version_is_offered_and_loaded(self):
        wait_for_the_worker(self.driver)
        # The first worker takes over with nothing new to say.
        self.assertFalse(self.element("Update").is_displayed())
        # The next build: another page and another worker.
        index = os.path.join(self.site, "index.html")
        with open(index, encoding="utf-8") as f:
            page = f.read().replace("<head>", '<head>\n<meta name="build" content="next">')
        with open(index, "w", encoding="utf-8") as f:
            f.write(page)
        worker = os.path.join(self.site, "sw.js")
        with open(worker, encoding="utf-8") as f:
            script = f.read().replace('cacheName = `${cachePrefix}', 'cacheName = `${cachePrefix}next-')
        with open(worker, "w", encoding="utf-8") as f:
            f.write(script)
        # The reload still shows the old page, from the cache, and says that
        # the new one is there.
        self.driver.refresh()
        self.browser.wait_until("return document.documentElement.dataset.ready !== undefined")
        self.browser.wait_until("return !document.getElementById('Update').hidden")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "meta[name=build]"), [])
        self.assertEqual(self.element("Update").text, "Eine neue Version ist da – neu laden")
        self.element("UpdateReload").click()
        self.browser.wait_until("return document.querySelector('meta[name=build]') !== null")
        self.browser.wait_until("return document.documentElement.dataset.ready !== undefined")
        self.assertFalse(self.element("Update").is_displayed())
        self.click("Button1")
        self.assertEqual(self.value("EdIndukt"), "35,84")


def wait_for_the_worker(driver):
    """Until the site's service worker controls the page."""
    driver.execute_async_script("""
        const done = arguments[0];
        navigator.serviceWorker.ready.then(() => {
            if (navigator.serviceWorker.controller) return done();
            navigator.serviceWorker.addEventListener("controllerchange", () => done());
        });""")


class LinkTest(PageTest):
    """The address that carries the last calculation."""

    def hash(self):
        return self.driver.execute_script("return location.hash")

    def open_with(self, fragment):
        self.driver.get("about:blank")
        self.browser.open(self.server.url + fragment)

    def test_a_calculation_writes_its_link(self):
        # The builder's real numbers with the full stop, whatever the
        # language; the window's fields as they are.
        self.click("Button3")
        self.assertEqual(self.hash(), "#drahtspule=16;0.5;0.5;70")
        self.click("Button4")
        self.assertEqual(self.hash(), "#drahtspule-entwurf=16;0.5;0.5;10")
        self.click("Button2")
        self.assertEqual(self.hash(), "#schwingkreis=35,84;5")
        self.click("Button5")
        self.assertEqual(self.hash(), "#guete=16;0.5;0.5;70;10000")
        self.click("Button6")
        self.assertEqual(self.hash(), "#ringkern=T50-2;0.5;21")
        self.click("Button10")
        self.assertEqual(self.hash(), "#mehrlagig-entwurf=10;10;0.2;0.23;1000")
        # Blanks, a separator of the link and the rest encoded; an error is
        # a calculation too.
        self.fill(COIL, ("  $10", "1;2", "0x46"))
        self.click("Button1")
        self.close_box()
        self.assertEqual(self.hash(), "#spule=%20%20$10;1%3B2;0x46")

    def test_a_link_fills_its_fields_and_calculates(self):
        self.open_with("#drahtspule-entwurf=16;0,5;0,55;10")
        self.browser.wait_until("return document.getElementById('EdEnWindung').value !== ''")
        self.assertEqual(tuple(map(self.value, WIRE_DESIGN)), ("16", "0,5", "0,55", "10"))
        self.assertEqual(tuple(map(self.value, WIRE_DESIGN_RESULTS)), ("32", "17,6", "10,17", "1609"))
        self.open_with("#spule=%20%20$10;1%3B2;0x46")
        self.browser.wait_until("return document.getElementById('MessageBox').open")
        self.assertEqual(self.state()["text"], "'1;2' ist kein gültiger Integerwert.")
        self.close_box()
        # A link put into the address of the open page.
        self.driver.execute_script("location.hash = '#schwingkreis=1000;1000'")
        self.browser.wait_until("return document.getElementById('EdFrequenz').value === '159,154'")
        # The filter's kind is its link's name; the link it writes is the
        # same, the real numbers with the full stop.
        self.open_with("#hochpass=5;0;7100.5;50")
        self.browser.wait_until("return !document.getElementById('FilterTabelle').hidden")
        self.assertEqual(tuple(map(self.value, (
            "EdFiArt", "EdFiOrdnung", "EdFiWelligkeit", "EdFiFrequenz", "EdFiImpedanz"))),
            ("hochpass", "5", "0", "7100,5", "50"))
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('#FilterTabelle td').textContent"), "C1")
        self.assertEqual(self.hash(), "#hochpass=5;0;7100.5;50")

    def test_a_link_opens_the_sections_it_fills(self):
        # The Q reads the coil's fields, a section above its own; both are
        # opened, its own scrolled to.
        self.open_with("")
        for heading in ("LabelDraht", "LabelGuete"):
            self.element(heading).click()
        self.driver.execute_script("location.hash = '#guete=30;1;2;10;3500'")
        self.browser.wait_until("return document.getElementById('EdGuete').value !== ''")
        self.assertEqual(tuple(map(self.value, QUALITY + ("EdGuete",))),
                         ("30", "1", "2", "10", "3500", "237,6"))
        opened, top = self.driver.execute_script("""
            return [Array.from(document.querySelectorAll("details"), (d) => d.open),
                    document.getElementById("LabelGuete").getBoundingClientRect().top];""")
        self.assertEqual(opened, [True] * 7)
        self.assertTrue(0 <= top < 100, top)
        # A core from the list.
        self.driver.execute_script("location.hash = '#ringkern-entwurf=FT37-61;0,3;1000'")
        self.browser.wait_until("return document.getElementById('EdRkEnWindung').value === '134'")
        self.assertEqual(self.value("EdKern"), "FT37-61")

    # name, fragment, the line at the top
    NOT_A_CALCULATION = [
        ("NoCalculation", "#nichts=16;35;70", "Dieser Link nennt keine Berechnung dieser Seite."),
        ("TooFewFields", "#spule=16;35",
         "Dieser Link bringt nicht so viele Werte, wie seine Berechnung liest."),
        ("TooManyFields", "#drahtspule=16;0,5;0,5;70;1",
         "Dieser Link bringt nicht so viele Werte, wie seine Berechnung liest."),
        ("NoFields", "#schwingkreis",
         "Dieser Link bringt nicht so viele Werte, wie seine Berechnung liest."),
        ("BrokenEscape", "#spule=%E0;35;70", "Die Werte dieses Links sind nicht lesbar."),
        ("ABandPassWithoutItsUpperEdge", "#bandpass=3;0;7000;50",
         "Dieser Link bringt nicht so viele Werte, wie seine Berechnung liest."),
        ("AFilterOnACoreNotInTheList", "#tiefpass-bau=5;0;7100;50;T50-4",
         "Dieser Link: Kern: 'T50-4' ist kein bekannter Ringkern."),
        # A place on the page, not a calculation: nothing to say.
        ("ASectionsHeading", "#LabelDraht", ""),
        ("ACoreNotInTheList", "#ringkern=T50-4;0,5;21",
         "Dieser Link: Kern: 'T50-4' ist kein bekannter Ringkern."),
        ("AWrongFieldBesideACoreInSmallLetters", "#ringkern=t50-2;x;21",
         "Dieser Link: Drahtdurchmesser blank: 'x' ist kein gültiger Gleitkommawert."),
    ]

    def test_a_wrong_link_says_so_and_changes_nothing(self):
        fields = [f for f in TAB_ORDER + BUILDER_FIELDS if not f.startswith("Button")]
        self.open_with("")
        design = list(map(self.value, fields))
        for name, fragment, line in self.NOT_A_CALCULATION:
            with self.subTest(name):
                self.open_with(fragment)
                self.driver.execute_script("return new Promise((r) => setTimeout(r, 100))")
                self.assertEqual(list(map(self.value, fields)), design)
                self.assertFalse(self.state()["boxOpen"])
                self.assertEqual(self.hash(), fragment)
                self.assertEqual(self.driver.execute_script(
                    "const p = document.getElementById('LinkProblem');"
                    "return p.checkVisibility() ? p.textContent : ''"), line)


class FoldTest(PageTest):
    """Seven sections on a phone: the window's first, the list at the top that
    leads to the builder's, each section folded by its caption."""

    def shown(self, id):
        return self.driver.execute_script(
            "return document.getElementById(arguments[0]).checkVisibility()", id)

    def test_the_window_first_then_the_builders_sections(self):
        order = self.driver.execute_script("""
            return Array.from(document.querySelectorAll("details"), (d) =>
                [d.open, Array.from(d.querySelectorAll("h1, h2"), (h) => h.textContent)]);""")
        self.assertEqual(order, [
            [True, ["Spulen und Schwingkreisberechnung", "Spulenberechnung",
                    "Schwingkreisberechnung"]],
            [True, ["Spule aus Draht"]], [True, ["Güte der Spule"]], [True, ["Ringkern"]],
            [True, ["Mehrlagige Spule"]], [True, ["Schwingkreis-Entwurf"]], [True, ["Filter"]]])
        self.assertEqual([a.text for a in self.driver.find_elements(By.CSS_SELECTOR, "nav a")],
                         ["Spule aus Draht", "Güte der Spule", "Ringkern", "Mehrlagige Spule",
                          "Schwingkreis-Entwurf", "Filter"])

    def test_the_list_leads_to_a_section_and_opens_it(self):
        self.driver.set_window_size(360, 640)
        try:
            self.browser.open(self.server.url)
            self.click("Button1")
            sections = (("LabelDraht", "EdDrDurchm"), ("LabelGuete", "EdGFrequenz"),
                        ("LabelRingkern", "EdKern"), ("LabelMehrlagig", "EdMlDurchm"),
                        ("LabelSchwingkreis", "EdSkIndukt"))
            for heading, _ in sections:
                self.element(heading).click()  # folds it
            links = self.driver.find_elements(By.CSS_SELECTOR, "nav a")
            for link, (heading, field) in zip(links, sections):
                with self.subTest(heading):
                    self.assertFalse(self.shown(field))
                    self.driver.execute_script("scrollTo(0, 0)")
                    link.click()
                    self.assertTrue(self.shown(field))
                    top = self.driver.execute_script(
                        "return document.getElementById(arguments[0]).getBoundingClientRect().top",
                        heading)
                    self.assertTrue(0 <= top < 100, top)
                    self.assertEqual(self.state()["focus"], "summary")
            # The address keeps the last calculation.
            self.assertEqual(self.driver.execute_script("return location.hash"), "#spule=16;35;70")
        finally:
            self.driver.set_window_size(1024, 768)

    def test_folding_is_forgotten(self):
        self.driver.find_element(By.CSS_SELECTOR, ".window > summary").click()
        self.element("LabelDraht").click()
        self.assertFalse(self.shown("EdDurchm"))
        self.assertFalse(self.shown("EdDrDurchm"))
        # The window's caption, by the keyboard.
        self.chord(Keys.SHIFT, Keys.TAB)
        self.keys(Keys.ENTER)
        self.assertTrue(self.shown("EdDurchm"))
        self.element("LabelDraht").click()
        self.driver.refresh()
        self.browser.wait_until("return document.documentElement.dataset.ready !== undefined")
        self.assertEqual(self.driver.execute_script(
            "return Array.from(document.querySelectorAll('details'), (d) => d.open)"), [True] * 7)
        self.assertEqual(self.driver.execute_script(
            "return [localStorage.length, sessionStorage.length, document.cookie]"), [0, 0, ""])


class AccessibilityTest(PageTest):
    AXE = os.environ.get("SPULEN_AXE", os.path.join(os.path.dirname(__file__), "node_modules",
                                                     "axe-core", "axe.min.js"))

    def violations(self):
        with open(self.AXE, encoding="utf-8") as source:
            self.driver.execute_script(source.read())
        result = self.driver.execute_async_script(
            "axe.run(document).then((r) => arguments[0](r.violations.map("
            "(v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))))")
        return result

    def test_axe_finds_nothing_on_the_page(self):
        self.assertEqual(self.violations(), [])

    def test_axe_finds_nothing_in_a_box(self):
        self.fill(COIL, ("abc", "35", "70"))
        self.click("Button1")
        self.assertEqual(self.violations(), [])
        self.close_box()

    def test_axe_finds_nothing_beside_the_plots(self):
        self.click("Button5")
        self.element("ButtonFilter").click()
        self.browser.wait_until("return !document.getElementById('GuetePlot').hidden"
                                " && !document.getElementById('FilterPlot').hidden", timeout=30)
        self.assertEqual(self.violations(), [])

    def test_axe_finds_nothing_at_phone_width(self):
        self.driver.set_window_size(360, 740)
        try:
            self.browser.open(self.server.url)
            self.assertEqual(self.violations(), [])
            # The filter built: its tables, schematics and plot, each
            # scrolling in its own box.
            self.element("ButtonFilterBau").click()
            self.browser.wait_until(
                "return document.getElementById('FilterPlot').querySelectorAll('polyline')"
                ".length === 2", timeout=30)
            self.assertEqual(self.violations(), [])
        finally:
            self.driver.set_window_size(1024, 768)


if __name__ == "__main__":
    unittest.main()
