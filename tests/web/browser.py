"""Headless Chromium over Selenium for the page's tests, benchmarks and
screenshots: the site served from this process with Python's http.server
on 127.0.0.1, and a browser with a fresh profile of its own.

The site folder comes from SPULEN_WEB_SITE (the web build's site/), the
browser from SPULEN_CHROMIUM or the PATH, its driver from
SPULEN_CHROMEDRIVER or the PATH.
"""
import os
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

import serve  # the site's own server, which scripts/run.sh --web runs too


def site_folder():
    site = os.environ.get("SPULEN_WEB_SITE")
    if not site or not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit("SPULEN_WEB_SITE must name a built site folder (build-web/site)")
    return site


def _program(variable, *names):
    path = os.environ.get(variable)
    if path:
        return path
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    sys.exit(f"{names[0]} not found: put it on the PATH or name it in {variable}")


class Browser:
    """One Chromium with a fresh profile; quit() removes it again."""

    def __init__(self, language="de-DE", mobile=None, width=1024, height=768):
        self.profile = tempfile.mkdtemp(prefix="spulen-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = _program("SPULEN_CHROMIUM", "chromium", "chromium-browser")
        for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", f"--user-data-dir={self.profile}",
                         # Headless Chromium takes the page's language from here.
                         f"--accept-lang={language}", f"--window-size={width},{height}"):
            options.add_argument(argument)
        # Chromium's sandbox refuses to run as root; nowhere else is it left out.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        if mobile:
            options.add_experimental_option("mobileEmulation", mobile)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(_program("SPULEN_CHROMEDRIVER", "chromedriver"))
        try:
            self.driver = webdriver.Chrome(service=service, options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.console = []

    def open(self, url):
        """Loads the page and waits until its first calculation can run."""
        self.driver.get(url)
        self.wait_until("return document.documentElement.dataset.ready !== undefined")

    def wait_until(self, script, timeout=10):
        WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(
            lambda d: d.execute_script(script))

    def console_messages(self):
        """Everything the page wrote to the console since the last call."""
        self.console += self.driver.get_log("browser")
        messages, self.console = self.console, []
        return messages

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
