"""The page in a real headless Chromium, driven by real mouse clicks and key
presses through Selenium: the window's design values, both calculations,
every error box and the domain-error box, the keyboard, the browser's
language, the offline reload, the phone size and the accessibility check.
Every test ends with an empty browser console.

    SPULEN_WEB_SITE=build-web/site /usr/bin/python3 -m unittest test_page
"""
import os
import shutil
import socket
import tempfile
import unittest

from selenium.common.exceptions import ElementClickInterceptedException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser

APPLICATION_TITLE = "Spulen und Schwingkreis"
COIL = ("EdDurchm", "EdLaenge", "EdWindung")
RESONANCE = ("EdInduktiv", "EdKapaz")
WIRE = ("EdDrDurchm", "EdDraht", "EdSteigung", "EdDrWindung")
WIRE_DESIGN = ("EdDrDurchm", "EdDraht", "EdSteigung", "EdSollIndukt")
WIRE_RESULTS = ("EdDrIndukt", "EdDrLaenge", "EdDrahtlaenge", "EdWiderstand", "EdEigenkapaz",
                "EdEigenres")
WIRE_DESIGN_RESULTS = ("EdEnWindung", "EdEnLaenge", "EdEnIndukt", "EdEnDrahtlaenge")
TAB_ORDER = ("EdDurchm", "EdLaenge", "EdWindung", "EdIndukt", "Button1",
             "EdInduktiv", "EdKapaz", "EdFrequenz", "Button2")

# What a field or box shows, read in one round trip.
STATE = """
const box = document.getElementById("MessageBox");
const focus = document.activeElement;
return {
    focus: focus.id,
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
        cls.server = browser.serve.serve(browser.site_folder())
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
        """Clicks into the field, selects its whole text and types over it."""
        element = self.element(field)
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

    def close_box(self):
        self.element("MessageBoxOK").click()
        self.browser.wait_until("return !document.getElementById('MessageBox').open")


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
            });""")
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

    def test_escape_closes_the_box_like_ok(self):
        self.fill(RESONANCE, ("0", "5"))
        self.click("Button2")
        self.keys(Keys.ESCAPE)
        self.browser.wait_until("return !document.getElementById('MessageBox').open")
        self.assertEqual(self.state()["focus"], "Button2")
        self.assertEqual(self.value("EdFrequenz"), "11889,158")


class WireTest(PageTest):
    """The page's third section, the coil of round wire: the command-line
    tool's drahtspule and drahtspule-entwurf, its digits and messages."""

    # The tool's lines for the design coil (tests/test_cli.cpp holds the
    # Linux tool to them).
    COIL = ("28,7918855115961", "35", "3518,75784343374", "0,30898080238668", "0,656369053771162",
            "46598,2241159366")
    DESIGN = ("30", "15", "9,95982825690398", "1508,03907575732")

    # the button, the field texts, the box's text: conversions first in field
    # order, then the checks in their order
    ERRORS = [
        ("Button3", ("0", "abc", "0,5", "70"), "'abc' ist kein gültiger Gleitkommawert."),
        ("Button3", ("0", "0", "0", "7,5"), "'7,5' ist kein gültiger Integerwert."),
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
                return [e.value, e.readOnly, Array.from(e.labels, (l) => l.textContent)];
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

    def test_both_calculations_by_click_and_keys(self):
        # The coil by a click on its button.
        state = self.click("Button3")
        self.assertFalse(state["boxOpen"])
        self.assertEqual(self.results(WIRE_RESULTS), self.COIL)
        self.assertEqual(state["announcement"],
                         "Induktivität 28,7918855115961 µH, Spulenlänge 35 mm, "
                         "Drahtlänge 3518,75784343374 mm, Widerstand 0,30898080238668 Ω, "
                         "Eigenkapazität 0,656369053771162 pF, Eigenresonanz 46598,2241159366 kHz")
        # Its design by the keyboard: the tab order goes on from the window's
        # last control into this section, through the coil's results to the
        # wanted inductance and its button.
        self.click("Button2")
        order = WIRE + ("Button3",) + WIRE_RESULTS + ("EdSollIndukt", "Button4")
        for id in order:
            self.keys(Keys.TAB)
            self.assertEqual(self.state()["focus"], id)
        state = self.settled(lambda: self.keys(Keys.ENTER))
        self.assertEqual(self.results(WIRE_DESIGN_RESULTS), self.DESIGN)
        self.assertEqual(state["announcement"],
                         "Anzahl Windungen 30, Spulenlänge 15 mm, Induktivität 9,95982825690398 µH, "
                         "Drahtlänge 1508,03907575732 mm")
        # The shared fields: another wire changes both calculations.
        self.fill(WIRE_DESIGN, ("16", "0,5", "0,55", "10"))
        self.click("Button4")
        self.assertEqual(self.results(WIRE_DESIGN_RESULTS),
                         ("32", "17,6", "10,1723855393779", "1608,59172449667"))

    def test_errors_in_their_order(self):
        self.click("Button3")
        self.click("Button4")
        shown = self.results(WIRE_RESULTS + WIRE_DESIGN_RESULTS)
        for button, texts, message in self.ERRORS:
            with self.subTest(message):
                self.fill(WIRE if button == "Button3" else WIRE_DESIGN, texts)
                state = self.click(button)
                self.assertEqual((state["boxOpen"], state["modal"], state["caption"],
                                  state["text"], state["focus"]),
                                 (True, True, APPLICATION_TITLE, message, "MessageBoxOK"))
                self.close_box()
                self.assertEqual(self.state()["focus"], button)
                self.assertEqual(self.results(WIRE_RESULTS + WIRE_DESIGN_RESULTS), shown)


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
        self.keys(Keys.ENTER)
        self.browser.wait_until("return !document.getElementById('MessageBox').open")
        self.assertEqual(self.state()["focus"], "Button1")
        self.assertEqual(self.value("EdIndukt"), "35,84")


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
        self.driver.execute_async_script("""
            const done = arguments[0];
            navigator.serviceWorker.ready.then(() => {
                if (navigator.serviceWorker.controller) return done();
                navigator.serviceWorker.addEventListener("controllerchange", () => done());
            });""")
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
                controls: Array.from(document.querySelectorAll("input, button, label, h1, h2, p"),
                    (e) => ({id: e.id || e.tagName, left: box(e).left, right: box(e).right,
                             width: box(e).width, height: box(e).height,
                             touch: e.matches("input, button")})),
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

    def test_axe_finds_nothing_at_phone_width(self):
        self.driver.set_window_size(360, 740)
        try:
            self.browser.open(self.server.url)
            self.assertEqual(self.violations(), [])
        finally:
            self.driver.set_window_size(1024, 768)


if __name__ == "__main__":
    unittest.main()
