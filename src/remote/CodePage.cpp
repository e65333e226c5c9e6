/*
 * Builds a page that draws a pairing address as a QR code, and the address that opens it.
 * CodePageAddress puts a pairing address's fragment under /code; the page's script reads the
 * ticket back out of that fragment and rebuilds the pairing address from its own origin. Unless
 * the ticket is 32 lower-case hexadecimal digits, nothing is drawn and a hint stands in the
 * address line.
 */
#include "remote/CodePage.h"

#include "remote/CodeScript.h"

namespace brine {

namespace {

constexpr std::string_view kStyle =
    "html,body{margin:0;background:#fff;color:#000;font:16px sans-serif;text-align:center}"
    "canvas{image-rendering:pixelated;margin:24px auto 8px;display:block}"
    "#address{font-family:monospace;word-break:break-all;padding:0 16px}";

// Draws the code, with the quiet zone of four modules, then drops the ticket from the address
// bar and the history entry.
constexpr std::string_view kDraw = R"(
const ticket=new URLSearchParams(location.hash.slice(1)).get('t')||'';
const shown=document.getElementById('address');
if(/^[0-9a-f]{32}$/.test(ticket)){const address=location.origin+'/#t='+ticket;
const code=qrcode(0,'M');code.addData(address);code.make();
const n=code.getModuleCount(),scale=8,side=(n+8)*scale,c=document.getElementById('code');
c.width=side;c.height=side;const x=c.getContext('2d');x.fillStyle='#fff';x.fillRect(0,0,side,side);
x.fillStyle='#000';for(let r=0;r<n;r++)for(let k=0;k<n;k++)if(code.isDark(r,k))
x.fillRect((k+4)*scale,(r+4)*scale,scale,scale);
shown.textContent=address;history.replaceState(null,'',location.pathname);
document.body.dataset.drawn='yes';}
else shown.textContent='This page shows a pairing code: choose Phone remote\u2026 in Brinecount.';
)";

}  // namespace

std::string CodePageHtml() {
    // The order matters: the script runs as soon as it is parsed, so the canvas and the address
    // line must stand before it, and CodeScript must come ahead of kDraw, which calls qrcode at
    // once.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Brinecount pairing "
           "code</title><style>" +
           std::string(kStyle) +
           "</style></head><body><canvas id=\"code\"></canvas><p>Scan this code with the "
           "phone's camera; the phone must be on the same network as this computer. It pairs "
           "one phone, within 5 minutes.</p><p id=\"address\"></p><script>" +
           std::string(CodeScript()) + std::string(kDraw) + "</script></body></html>";
}

std::string CodePageAddress(std::string_view pairing) {
    constexpr std::string_view kFragment = "/#t=";
    const std::size_t at = pairing.find(kFragment);
    if (!pairing.starts_with("http://") || at == std::string_view::npos) {
        return {};
    }
    return std::string(pairing.substr(0, at)) + "/code" + std::string(pairing.substr(at + 1));
}

}  // namespace brine
