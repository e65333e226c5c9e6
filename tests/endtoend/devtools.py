"""Debian's headless chromium over its DevTools pipe, with no name resolved (nothing is reached
but the addresses a page names), for the tests' browser probes."""
import json
import os
import subprocess
import sys
import tempfile
import time


class Browser:
    # `profile`: a folder the browser keeps its storage in, kept after it closes; a fresh one
    # that goes with it when none is given.
    # `reach`: the addresses besides 127.0.0.1 the browser may reach.
    def __init__(self, profile=None, on_event=None, reach=()):
        self.keep_profile = profile is not None
        self.profile = profile or tempfile.mkdtemp(prefix="brinecount-chromium.")
        self.on_event = on_event
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        args = ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1" +
                "".join(", EXCLUDE " + address for address in reach),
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
            if "method" in reply and self.on_event:
                self.on_event(reply)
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
        if not self.keep_profile:
            subprocess.run(["rm", "-rf", self.profile])
