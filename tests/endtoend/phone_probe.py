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
  taps NAME N           N taps, one after another: the milliseconds from each touch to the
                        page's next state, as "median p99"
  last-tap              the body of the last /tap request the page sent
  eval EXPRESSION       the expression's value, as JSON
  rotate                turns the phone to landscape
  quit
"""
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
    browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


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
                name, count = rest.split()
                times = []
                for _ in range(int(count)):
                    version = browser.value("document.body.dataset.version")
                    start = time.monotonic()
                    touch(browser, name)
                    while browser.value("document.body.dataset.version") == version:
                        if time.monotonic() - start > 5:
                            sys.exit("no new state within 5 s of a tap")
                    times.append((time.monotonic() - start) * 1000)
                times.sort()
                answer("%.1f %.1f" % (times[len(times) // 2],
                                      times[min(len(times) - 1, int(len(times) * 0.99))]))
            elif command == "last-tap":
                answer(taps[-1] if taps else "-")
            elif command == "eval":
                answer(json.dumps(browser.value(rest)))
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
