#!/usr/bin/python3
"""Drives Debian's headless chromium over its DevTools pipe, with no name resolved (nothing but
the loopback addresses is reached).

  page_probe.py overlay URL COMMAND...   opens the overlay page, waits for its first state,
                                         runs COMMAND, and prints the own figure before and
                                         after, whether the gauge's first block is drawn
                                         ("block" or "no-block"), and the milliseconds from
                                         COMMAND's return to the page's change
  page_probe.py results URL              opens a page that writes "done" in its title when its
                                         tries are over, and prints its body's text
"""
import json
import os
import subprocess
import sys
import tempfile
import time


class Browser:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="brinecount-chromium.")
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        args = ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                "--user-data-dir=" + self.profile, "--remote-debugging-pipe", "about:blank"]
        # The pipe is the browser's descriptors 3 (what it reads) and 4 (what it writes).
        def pipes():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)
        self.process = subprocess.Popen(args, preexec_fn=pipes, pass_fds=(3, 4),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.next_id = 0
        self.buffer = b""
        self.session = None

    def call(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            while b"\0" not in self.buffer:
                chunk = os.read(self.from_browser, 65536)
                if not chunk:
                    sys.exit("the browser went away")
                self.buffer += chunk
            line, self.buffer = self.buffer.split(b"\0", 1)
            reply = json.loads(line)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    sys.exit("browser: " + json.dumps(reply["error"]))
                return reply["result"]

    def open(self, url):
        target = self.call("Target.createTarget", {"url": "about:blank"},
                           session=False)["targetId"]
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target, "flatten": True}, session=False)["sessionId"]
        # Navigated once attached, so what is evaluated is the page's own document.
        self.call("Page.navigate", {"url": url})

    def value(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        return result["result"].get("value")

    def wait(self, expression, seconds=10):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            value = self.value(expression)
            if value:
                return value
            time.sleep(0.02)
        sys.exit("timed out waiting for " + expression)

    def close(self):
        self.process.kill()
        self.process.wait()
        subprocess.run(["rm", "-rf", self.profile])


def main():
    what, url = sys.argv[1], sys.argv[2]
    browser = Browser()
    try:
        browser.open(url)
        if what == "overlay":
            figure = "document.querySelector('#own .figure').textContent"
            browser.wait("document.body.dataset.version")
            before = browser.value(figure)
            subprocess.run(sys.argv[3:], check=True, stdout=subprocess.DEVNULL)
            returned = time.monotonic()
            while browser.value(figure) == before:
                if time.monotonic() - returned > 5:
                    sys.exit("the page did not change")
                time.sleep(0.002)
            changed = time.monotonic()
            # The gauge's first block, drawn with the block's art where the plan puts it.
            block = browser.value("""(() => {
                const g = document.querySelector('#own .gauge').getContext('2d');
                const c = ART.blocks[0], v = ART.pictures.block.px[0];
                const p = g.getImageData(c[0] - ART.board.x, c[1] - ART.board.y, 1, 1).data;
                return p[0] == (v >>> 16 & 255) && p[1] == (v >>> 8 & 255) && p[2] == (v & 255);
            })()""")
            print(before, browser.value(figure), "block" if block else "no-block",
                  "%.1f" % ((changed - returned) * 1000))
        else:
            browser.wait("document.title == 'done'")
            print(browser.value("document.body.innerText"))
    finally:
        browser.close()


main()
