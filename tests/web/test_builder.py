"""The builder's sections as a builder uses them, in a German, an English
and a Swiss browser: initial texts and links in every language, a design
taken over into the analysis, figures cleared when an input changes, the
field that an error is about, a wrong link said in the page, figures in the
unit that fits them, results that are no fields, the tank's design, the
core's figures, the choke's resistance and the toroid's one layer.

    SPULEN_WEB_SITE=build-web/site /usr/bin/python3 -m unittest test_builder
"""
import unittest

from selenium.webdriver.common.keys import Keys

import test_page
from test_page import APPLICATION_TITLE, BUILDERS, QUALITY_RESULTS, WIRE, WIRE_RESULTS

# The builder's real fields that start with a separator in the design.
DESIGN_REALS = {"EdDraht": "0,5", "EdSteigung": "0,5", "EdRkDraht": "0,5", "EdRkSollIndukt": "2,2",
                "EdRmAussen": "12,7", "EdRmInnen": "7,7", "EdRmHoehe": "4,83",
                "EdMlDraht": "0,2", "EdMlSteigung": "0,23"}
WHOLE_NUMBERS = {"EdDrWindung", "EdRkWindung", "EdRmWindung", "EdMlWindung", "EdSkDurchm",
                 "EdSkLaenge", "EdFiOrdnung"}

# The contrast of two colours by WCAG 2's relative luminance, the page's
# computed text colour against the panel behind it.
CONTRAST = """
const channel = (c) => { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
const luminance = (rgb) => {
    const [r, g, b] = rgb.match(/[\\d.]+/g).map(Number);
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
};
const ratio = (a, b) => {
    const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (l1 + 0.05) / (l2 + 0.05);
};
return Array.from(document.querySelectorAll("main output"), (o) => {
    const style = getComputedStyle(o);
    const panel = getComputedStyle(o.closest(".frame")).backgroundColor;
    return [o.id, style.borderTopStyle, style.boxShadow, style.backgroundColor,
            ratio(style.color, panel)];
});
"""


class Builder:
    """The tests of every language; SEPARATOR is the language's."""

    SEPARATOR = ","

    def local(self, text):
        return text.replace(",", self.SEPARATOR)

    def line(self):
        return self.driver.execute_script(
            "const p = document.getElementById('LinkProblem');"
            "return p.checkVisibility() ? p.textContent : ''")

    def open_with(self, fragment):
        self.driver.get("about:blank")
        self.browser.open(self.server.url + fragment)
        self.browser.wait_until("return document.documentElement.dataset.ready !== undefined")

    def results(self, fields):
        return [self.value(f) for f in fields]

    def test_initial_texts_in_the_browsers_separator(self):
        self.assertEqual({f: self.value(f) for f in DESIGN_REALS},
                         {f: self.local(t) for f, t in DESIGN_REALS.items()})
        # So the design calculates at once, in any language.
        state = self.click("Button4")
        self.assertFalse(state["boxOpen"], state["text"])
        self.assertEqual(self.results(BUILDERS["Button4"][1]), ["30", "15", self.local("9,960"), "1508"])
        # A phone's keyboard fits each field.
        modes = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('main .builder input'),"
            " (e) => [e.id, e.inputMode])")
        for id, mode in modes:
            with self.subTest(id):
                self.assertEqual(mode, "numeric" if id in WHOLE_NUMBERS else "decimal")

    def test_a_link_from_any_language(self):
        # The link of a German browser before, and one in the fixed form.
        for fragment in ("#ringkern-entwurf=T37-2;0,4;1,1", "#ringkern-entwurf=T37-2;0.4;1.1"):
            with self.subTest(fragment):
                self.open_with(fragment)
                self.browser.wait_until("return document.getElementById('EdRkEnWindung').value !== ''")
                self.assertEqual(self.results(("EdKern", "EdRkDraht", "EdRkSollIndukt")),
                                 ["T37-2", self.local("0,4"), self.local("1,1")])
                self.assertEqual(self.results(BUILDERS["Button7"][1]),
                                 ["17", self.local("1,156"), self.local("211,1"), "37"])
                self.assertEqual(self.driver.execute_script("return location.hash"),
                                 "#ringkern-entwurf=T37-2;0.4;1.1")
                self.assertEqual(self.line(), "")
        # A core's name in small letters, as the tool takes it.
        self.open_with("#ringkern=t50-2;0.5;22")
        self.browser.wait_until("return document.getElementById('EdRkIndukt').value !== ''")
        self.assertEqual((self.value("EdKern"), self.value("EdRkIndukt")),
                         ("T50-2", self.local("2,372")))

    def test_the_design_taken_over_into_the_analysis_and_its_q(self):
        self.assertFalse(self.element("Button4Take").is_enabled())
        self.type_into("EdSollIndukt", "2")
        self.click("Button4")
        self.click("Button5")
        self.element("Button4Take").click()
        self.assertEqual(self.value("EdDrWindung"), "10")
        # The Q of the coil before is gone; the one now says its coil.
        self.assertEqual(self.results(QUALITY_RESULTS + ("EdGSpule",)), [""] * 5)
        self.click("Button5")
        self.assertEqual(self.results(QUALITY_RESULTS),
                         [self.local("0,02090"), self.local("1,429"), self.local("1,997"),
                          self.local("87,24")])
        self.assertEqual(self.value("EdGSpule"),
                         f"D 16 mm, d {self.local('0,5')} mm, p {self.local('0,5')} mm, N 10")
        # The toroid's design into its analysis.
        self.click("Button7")
        self.element("Button7Take").click()
        self.assertEqual(self.value("EdRkWindung"), "21")

    def test_figures_go_when_an_input_changes(self):
        for button in ("Button3", "Button5", "Button6"):
            self.click(button)
        self.type_into("EdDraht", self.local("0,4"))
        # Both calculations that read the wire lose their figures, and what
        # they would copy; the toroid's stay.
        self.assertEqual(self.results(WIRE_RESULTS + QUALITY_RESULTS), [""] * 10)
        self.assertFalse(self.element("Button3Copy").is_enabled())
        self.assertEqual(self.value("EdRkIndukt"), self.local("2,161"))
        # A calculation that fails leaves no figures of the one before.
        self.click("Button5")
        self.type_into("EdGFrequenz", "200000")
        state = self.click("Button5")
        self.assertEqual(state["text"], "Die Frequenz muss unter der Eigenresonanz der Spule liegen.")
        self.close_box()
        self.assertEqual(self.results(QUALITY_RESULTS), [""] * 4)

    def test_an_error_names_its_field_and_takes_the_focus_there(self):
        self.type_into("EdSteigung", "")
        state = self.click("Button3")
        self.assertEqual((state["caption"], state["text"]),
                         (APPLICATION_TITLE, "Steigung: '' ist kein gültiger Gleitkommawert."))
        self.close_box()
        self.assertEqual(self.state()["focus"], "EdSteigung")
        self.assertEqual(self.element("EdSteigung").get_attribute("aria-invalid"), "true")
        self.keys("0")
        self.assertIsNone(self.element("EdSteigung").get_attribute("aria-invalid"))
        # The window's sections keep their box as the window has it.
        self.type_into("EdInduktiv", "x")
        state = self.click("Button2")
        self.assertEqual(state["text"], "'x' ist kein gültiger Gleitkommawert.")
        self.close_box()
        self.assertEqual(self.state()["focus"], "Button2")

    def test_a_wrong_link_says_so_in_the_page(self):
        self.open_with("#ringkern=T50-9;0.5;21")
        self.browser.wait_until("return document.getElementById('LinkProblem').textContent !== ''")
        self.assertEqual(self.line(), "Dieser Link: Kern: 'T50-9' ist kein bekannter Ringkern.")
        self.assertFalse(self.state()["boxOpen"])
        self.assertEqual(self.value("EdKern"), "T50-2")
        # The next calculation takes the line away.
        self.click("Button6")
        self.assertEqual(self.line(), "")

    def test_large_figures_in_the_larger_unit(self):
        self.click("Button3")
        self.assertEqual((self.value("EdEigenres"), self.element("EdEigenres").get_attribute("title")),
                         (self.local("46,60"), self.local("46598,2241159366")))
        self.assertEqual(self.driver.execute_script(
            "return Array.from(document.getElementById('EdEigenres').labels, (l) => l.textContent)"),
            ["Eigenresonanz", "MHz"])
        self.click("Button9")
        self.assertEqual(self.value("EdMlDrahtlaenge"), self.local("13,36"))
        # Below 10 000 the unit of the tool again.
        self.type_into("EdDrWindung", "700")
        self.click("Button3")
        self.assertEqual(self.driver.execute_script(
            "return Array.from(document.getElementById('EdEigenres').labels, (l) => l.textContent)"),
            ["Eigenresonanz", "kHz"])

    def test_results_are_no_fields(self):
        for button in BUILDERS:
            self.click(button)
        for scheme in ("light", "dark"):
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": scheme}]})
            for id, border, shadow, background, contrast in self.driver.execute_script(CONTRAST):
                with self.subTest(id, scheme=scheme):
                    self.assertEqual((border, shadow, background),
                                     ("none", "none", "rgba(0, 0, 0, 0)"))
                    self.assertGreaterEqual(contrast, 4.5)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_the_tank_the_core_the_choke_and_the_layer(self):
        self.click("Button11")
        self.assertEqual(self.value("EdSkKapazitaet"), self.local("254,8"))
        self.click("Button12")
        self.assertEqual(self.value("EdSkInduktivitaet"), self.local("5,096"))
        self.click("Button13")
        self.assertEqual(self.results(("EdSkWindung", "EdSkEnIndukt")), ["37", self.local("10,01")])
        # The core's figures beside the list, for the one chosen.
        self.assertEqual(self.value("EdKernDaten"), self.local("4,9 nH/N²; 12,7 × 7,696 × 4,826 mm"))
        self.type_into("EdKern", "FT240-43")
        self.assertEqual(self.value("EdKernDaten"), self.local("1075 nH/N²; 60,96 × 35,56 × 12,7 mm"))
        # The choke's resistance for the turns its design found, as the
        # analysis gives it for the same turns.
        self.click("Button10")
        self.click("Button9")
        self.assertEqual(self.value("EdMlEnWiderstand"), self.value("EdMlWiderstand"))
        # More turns than one layer holds, said beside the figures.
        self.type_into("EdKern", "T50-2")
        self.click("Button7")
        self.assertFalse(self.element("Button7Exceeds").is_displayed())
        self.type_into("EdRkSollIndukt", "100")
        self.click("Button7")
        self.assertEqual(self.results(("EdRkEnWindung", "EdRkEnLage")), ["143", "45"])
        self.assertEqual(self.element("Button7Exceeds").text,
                         "Diese Windungen passen nicht in eine Lage.")


class GermanTest(Builder, test_page.PageTest):
    language = "de-DE"


class EnglishTest(Builder, test_page.PageTest):
    language = "en-US"
    SEPARATOR = "."


class SwissTest(Builder, test_page.PageTest):
    language = "de-CH"
    SEPARATOR = "."


if __name__ == "__main__":
    unittest.main()
