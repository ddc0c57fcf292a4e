"""What the web build makes of the page besides serving it: the single file
opened from the disk, the site's index.html opened from the disk, and what
a browser asks of a page it installs as an app. In headless Chromium, as
test_page.py, whose helpers these tests use.

    SPULEN_WEB_SITE=build-web/site /usr/bin/python3 -m unittest test_site
"""
import os
import pathlib

import browser
import test_page
from test_page import COIL, MULTILAYER, QUALITY, RESONANCE, TOROID, WIRE, WIRE_DESIGN

SINGLE_FILE = os.path.join(os.path.dirname(browser.site_folder()), "spulen-schwingkreis.html")
FROM_DISK = ("Vom Datenträger geöffnet rechnet diese Seite nicht: Ihr Rechenwerk lädt der Browser "
             "nur von einem Webserver. Ohne Webserver rechnet die Datei spulen-schwingkreis.html, "
             "die neben dem Ordner „site“ liegt; diesen Ordner stattdessen über einen Webserver "
             "öffnen geht ebenso (siehe LIESMICH.txt).")

# What the page's fields and box show after a click, read in one round trip.
OUTCOME = """
const box = document.getElementById("MessageBox");
return {
    results: Array.from(document.querySelectorAll("input[readonly], output"), (e) => [e.id, e.value]),
    box: box.open ? [document.getElementById("MessageBoxCaption").textContent,
                     document.getElementById("MessageBoxText").textContent] : null,
};
"""


class SingleFileTest(test_page.PageTest):
    """The single file from file:, with no server: every calculation, the
    error and domain boxes, against the served page."""

    # the button, its input fields and their texts
    CASES = [
        ("Button1", COIL, ("16", "35", "70")),
        ("Button1", COIL, ("  35 ", "35", "70")),
        ("Button2", RESONANCE, ("35,84", "5")),
        ("Button2", RESONANCE, ("-1", "1")),
        ("Button2", RESONANCE, ("1", "0")),
        ("Button3", WIRE, ("16", "0,5", "0,5", "70")),
        ("Button3", WIRE, ("16", "0,5", "0,4999", "70")),
        ("Button4", WIRE_DESIGN, ("16", "0,5", "0,5", "10")),
        ("Button5", QUALITY, ("16", "0,5", "0,5", "70", "10000")),
        ("Button6", TOROID, ("FT240-43", "1", "10")),
        ("Button9", MULTILAYER, ("10", "10", "0,2", "0,23", "357")),
    ]

    def setUp(self):
        pass

    def outcomes(self, url):
        """Each case on a freshly opened page: what it shows at once, and
        after the box (if any) is closed."""
        got = []
        for button, fields, texts in self.CASES:
            self.browser.open(url)
            self.fill(fields, texts)
            self.click(button)
            first = self.driver.execute_script(OUTCOME)
            if first["box"]:
                self.close_box()
                # The domain box: the result follows it.
                self.browser.wait_until("return !document.getElementById('MessageBox').open")
            got.append((button, texts, first, self.driver.execute_script(OUTCOME)))
        return got

    def test_calculates_from_the_disk_as_the_served_page(self):
        single = self.outcomes(pathlib.Path(SINGLE_FILE).as_uri())
        self.assertTrue(self.driver.current_url.startswith("file:"))
        # The window's design coil, as the window shows it.
        self.assertIn(["EdIndukt", "35,84"], single[0][3]["results"])
        self.assertEqual(single[3][2]["box"], ["spulen.wasm", "sqrt: DOMAIN error"])
        served = self.outcomes(self.server.url)
        for s, p in zip(single, served):
            with self.subTest(s[:2]):
                self.assertEqual(s, p)

    def test_a_slow_calculation_leaves_the_page_answering(self):
        test_page.a_slow_calculation(self, pathlib.Path(SINGLE_FILE).as_uri())

    def test_says_nothing_of_the_disk_and_needs_no_other_file(self):
        self.browser.open(pathlib.Path(SINGLE_FILE).as_uri())
        refs = self.driver.execute_script("""
            return [document.getElementById("FromDisk"),
                    Array.from(document.querySelectorAll("[src], [href]"),
                               (e) => e.getAttribute("src") || e.getAttribute("href"))];""")
        # Only addresses inside the file: data, or a place on the page.
        self.assertEqual(refs, [None, [ref for ref in refs[1] if ref.startswith(("data:", "#"))]])
        # Everything the page loaded came from the file itself.
        loaded = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name)")
        self.assertEqual([name for name in loaded if not name.startswith("data:")], [])


class SiteFromDiskTest(test_page.PageTest):
    """The site's index.html opened from the disk, where the browser loads
    none of its scripts: the page says so and how to open it."""

    def setUp(self):
        pass

    def notice(self):
        return self.driver.execute_script("""
            const e = document.getElementById("FromDisk");
            return [e.textContent, e.getAttribute("role"), e.getBoundingClientRect().height > 0,
                    e.getBoundingClientRect().top < document.querySelector("main").getBoundingClientRect().top];""")

    def test_from_the_disk_it_says_how_to_open_it(self):
        self.driver.get(pathlib.Path(browser.site_folder(), "index.html").as_uri())
        self.browser.wait_until("return document.readyState === 'complete'")
        self.assertEqual(self.notice(), [FROM_DISK, "alert", True, True])
        # The browser's own words on the files it refused; nothing of the page.
        self.browser.console_messages()

    def test_served_it_says_nothing_of_the_disk(self):
        self.browser.open(self.server.url)
        self.assertEqual(self.notice()[2], False)


class InstallTest(test_page.PageTest):
    """What Chromium asks of a page before it offers to install it, and the
    icons and colours it installs it with."""

    def test_chromium_finds_nothing_against_installing(self):
        # The service worker in control first, as a visitor's second look.
        self.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[0]())")
        errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors["installabilityErrors"], [])

    def test_theme_colours_for_light_and_dark(self):
        got = self.driver.execute_script("""
            return Array.from(document.querySelectorAll("meta[name=theme-color]"),
                              (m) => [m.media, m.content]);""")
        self.assertEqual(got, [["(prefers-color-scheme: light)", "#ffffff"],
                               ["(prefers-color-scheme: dark)", "#121212"]])

    def test_icons_drawn_at_their_size(self):
        # Each icon at its own size; a picture grown from 32 pixels by whole
        # pixels has no more colours than the 32-pixel one, a drawn one has
        # the shades of its smooth edges.
        icons = self.driver.execute_async_script("""
            const done = arguments[0];
            (async () => {
            const manifest = await (await fetch("manifest.webmanifest")).json();
            done(await Promise.all(manifest.icons.map(async (icon) => {
                const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
                const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
                const context = canvas.getContext("2d", { willReadFrequently: true });
                context.drawImage(bitmap, 0, 0);
                const pixels = new Uint32Array(
                    context.getImageData(0, 0, bitmap.width, bitmap.height).data.buffer);
                const corner = Array.from(context.getImageData(0, 0, 1, 1).data);
                return [icon.src, icon.sizes, icon.purpose ?? "any",
                        `${bitmap.width}x${bitmap.height}`, new Set(pixels).size, corner];
            })));
            })();""")
        self.assertEqual([icon[:4] for icon in icons], [
            ["MAINICON.png", "32x32", "any", "32x32"],
            ["MAINICON-192.png", "192x192", "any", "192x192"],
            ["MAINICON-512.png", "512x512", "any", "512x512"],
            ["MAINICON-maskable.png", "512x512", "maskable", "512x512"],
        ])
        small = icons[0][4]
        for src, _, _, _, colours, _ in icons[1:]:
            with self.subTest(src):
                self.assertGreater(colours, 4 * small)
        # The maskable one is white to its edges, where a launcher cuts.
        self.assertEqual(icons[3][5], [255, 255, 255, 255])
