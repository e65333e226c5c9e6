#!/usr/bin/python3
"""A phone for the tests: Debian's headless chromium with a phone's viewport and touch, driven
by one command a line on stdin, each answered by one line on stdout.

  phone_probe.py PROFILE ADDRESS   PROFILE keeps the browser's storage (the phone's key) over
                                   runs; ADDRESS is the one it may reach

  open URL              opens URL
  status LOOK [WORDS]   waits until the page's status is LOOK (good, bad or wait), its text
                        with WORDS in it: its text
  text SELECTOR         the element's text
  tap NAME              touches the button of action NAME, waits for the tap's answer: what the
                        page then says of it ("-" for nothing)
  taps NAMES N FILE     N taps, on the actions of the comma-separated NAMES in turn, each once
                        the page has the state of the one before: each finger's lift's moment
                        (CLOCK_MONOTONIC, ns) a line in FILE
  last-tap              the body of the last /tap request the page sent
  eval EXPRESSION       the expression's value, as JSON
  until EXPRESSION      waits up to 15 s for the expression to hold: its value, as JSON
  rotate                turns the phone to landscape
  screenshot FILE       the page as the phone shows it, a PNG in FILE
  quit
"""
import base64
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser  # noqa: E402

taps = []


def on_event(event):
    if event.get("method") == "Network.requestWillBeSent":
        request = event["params"]["request"]
        if request["url"].endswith("/tap") and "postData" in request:
            taps.append(request["postData"])


def viewport(browser, width, height):
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def touch(browser, name):
    box = browser.value(f"""(() => {{ const r = document.getElementById('{name}')
        .getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; }})()""")
    point = [{"x": box[0], "y": box[1]}]
    browser.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
    # The tap is the finger's lift: its moment, on CLOCK_MONOTONIC (ns).
    lifted = time.monotonic_ns()
    browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    return lifted


def answer(text):
    print(text, flush=True)


def main():
    browser = Browser(sys.argv[1], on_event, [sys.argv[2]])
    opened = False
    try:
        for line in sys.stdin:
            command, _, rest = line.strip().partition(" ")
            if command == "open":
                if not opened:
                    browser.open("about:blank")
                    browser.call("Network.enable")
                    viewport(browser, 390, 844)
                    opened = True
                browser.call("Page.navigate", {"url": rest})
                answer("opened")
            elif command == "status":
                # The text whatever the status, so that a failure says where the page stands.
                look, _, words = rest.partition(" ")
                end = time.monotonic() + 15
                while time.monotonic() < end and not browser.value(
                        f"document.body && document.body.dataset.status == '{look}' && "
                        f"document.getElementById('status').textContent.includes({json.dumps(words)})"):
                    time.sleep(0.02)
                answer(browser.value("document.getElementById('status') ? "
                                     "document.getElementById('status').textContent : '(no page)'"))
            elif command == "text":
                answer(browser.value(f"document.querySelector('{rest}').textContent"))
            elif command == "tap":
                before = int(browser.value("Number(document.body.dataset.taps || 0)"))
                touch(browser, rest)
                browser.wait(f"Number(document.body.dataset.taps || 0) > {before}")
                answer(browser.value("document.getElementById('said').textContent") or "-")
            elif command == "taps":
                # Each touch's moment on CLOCK_MONOTONIC (ns), one a line, into FILE; the next
                # touch once the page has the tally's new state.
                names, count, path = rest.split()
                names = names.split(",")
                with open(path, "w") as out:
                    for i in range(int(count)):
                        version = browser.value("document.body.dataset.version")
                        out.write("%d\n" % touch(browser, names[i % len(names)]))
                        start = time.monotonic()
                        while browser.value("document.body.dataset.version") == version:
                            if time.monotonic() - start > 5:
                                sys.exit("no new state within 5 s of a tap")
                        time.sleep(0.03)
                answer("done " + count)
            elif command == "last-tap":
                answer(taps[-1] if taps else "-")
            elif command == "until":
                end = time.monotonic() + 15
                while time.monotonic() < end and not browser.value(rest):
                    time.sleep(0.02)
                answer(json.dumps(browser.value(rest)))
            elif command == "eval":
                answer(json.dumps(browser.value(rest)))
            elif command == "screenshot":
                shot = browser.call("Page.captureScreenshot", {"format": "png"})
                with open(rest, "wb") as out:
                    out.write(base64.b64decode(shot["data"]))
                answer("saved")
            elif command == "rotate":
                viewport(browser, 844, 390)
                answer("rotated")
            elif command == "quit":
                break
            else:
                answer("unknown command " + command)
    finally:
        browser.close()


main()
