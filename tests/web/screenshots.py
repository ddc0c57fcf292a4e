"""Pictures of the web page in headless Chromium (scripts/screenshot-web.sh):
at a desktop width after every calculation with the design values, and as
a phone of 360 x 640 CSS pixels shows it, the whole page.

    SPULEN_WEB_SITE=build-web/site /usr/bin/python3 tests/web/screenshots.py FOLDER
"""
import base64
import os
import sys

import browser


def picture(b, path, width, height, scale, mobile):
    # The whole page, however long, at the given width.
    d = b.driver
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": width, "height": height, "deviceScaleFactor": scale,
                       "mobile": mobile})
    full = d.execute_script("return document.documentElement.scrollHeight")
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": width, "height": max(height, full), "deviceScaleFactor": scale,
                       "mobile": mobile})
    shot = d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
    with open(path, "wb") as out:
        out.write(base64.b64decode(shot["data"]))
    print(path)


def main():
    folder = sys.argv[1]
    server = browser.serve.serve(browser.site_folder())
    b = browser.Browser()
    try:
        b.open(server.url)
        # Every calculation of the page, by its button, each until its first
        # result field is written.
        for button, field in b.driver.execute_script(
                "return Array.from(document.querySelectorAll('button[data-calculation]'),"
                " (b) => [b.id, b.dataset.results.split(' ')[0]])"):
            b.driver.find_element("id", button).click()
            b.wait_until(f"return document.getElementById('{field}').value !== ''")
        # The focus where the last click left it, as in the window's picture.
        picture(b, os.path.join(folder, "screenshot-web.png"), 1024, 560, 1, False)
        b.open(server.url)
        picture(b, os.path.join(folder, "screenshot-web-phone.png"), 360, 640, 1, True)
    finally:
        b.quit()
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    main()
