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
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser  # noqa: E402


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
