/*
 * Builds the overlay page as one string: fixed style and script text around a JSON object of
 * pictures and positions read from the face. The script's parts must keep their order: the query's
 * settings, then ART, then the drawing that uses both, then the push stream that calls show.
 * FeedPagePolicy hashes what stands between the tags of the finished page, so it has to be given
 * exactly the text that is served.
 */
#include "feed/FeedPage.h"

#include "gauge/GaugePlan.h"

#include <cstdio>
#include <span>

namespace brine {

namespace {

constexpr std::string_view kStyle =
    "html,body{margin:0;background:transparent;font:bold 13px sans-serif;color:#fff;"
    "text-shadow:0 0 2px #000,0 0 2px #000}"
    "#ships{display:flex;gap:1em;padding:4px}.ship{display:flex;flex-direction:column;"
    "align-items:center;gap:2px}canvas{image-rendering:pixelated}";

// The overlay's own part of its script: the query, before the drawing, and the push stream after.
constexpr std::string_view kOverlayStart = R"(
const q=new URLSearchParams(location.search);
const zoom=Math.min(4,Math.max(1,parseInt(q.get('zoom')||'2',10)||2));
const parts=(q.get('parts')||'names,figures,gauges').split(',');
const root=document.getElementById('ships');
)";
// Zoom 2 keeps the style's 13 pixel letters, and zoom 4 gives 13 * 4 / 2 = 26. Each message is
// parsed as a whole state, so a missed one is made good by the next.
constexpr std::string_view kOverlayEnd = R"(
document.body.style.fontSize=13*zoom/2+'px';
const feed=new EventSource('/events');
feed.onmessage=e=>show(JSON.parse(e.data));
)";

// The drawing, for `zoom`, `parts` and `root` as the page sets them: show(state) draws both
// ships of a state of the feed.
constexpr std::string_view kDrawing = R"(
function picture(p){const c=document.createElement('canvas');c.width=p.w;c.height=p.h;
const x=c.getContext('2d');const d=x.createImageData(p.w,p.h);
for(let i=0;i<p.px.length;i++){const v=p.px[i];d.data[4*i]=v>>>16&255;d.data[4*i+1]=v>>>8&255;
d.data[4*i+2]=v&255;d.data[4*i+3]=v>>>24&255;}x.putImageData(d,0,0);return c;}
const art={};for(const k in ART.pictures)art[k]=picture(ART.pictures[k]);
function ship(id){const e=document.createElement('div');e.className='ship';e.id=id;
const n=document.createElement('div');n.className='name';const f=document.createElement('div');
f.className='figure';const g=document.createElement('canvas');g.className='gauge';
g.width=ART.board.w;g.height=ART.board.h;g.style.width=ART.board.w*zoom+'px';
g.style.height=ART.board.h*zoom+'px';if(parts.includes('names'))e.append(n);
if(parts.includes('figures'))e.append(f);if(parts.includes('gauges'))e.append(g);
root.append(e);return{n,f,g};}
const own=ship('own'),enemy=ship('enemy');
function draw(v,s,board){v.n.textContent=s.vessel;v.f.textContent=s.readout;
const x=v.g.getContext('2d');x.clearRect(0,0,v.g.width,v.g.height);
const o=ART.board;x.drawImage(art[board==='sword-fight'?'swordFight':'rumble'],0,0);
if(board==='sword-fight'){for(let b=0;b<s.gauge.blocks;b++){const c=ART.blocks[b];
x.drawImage(art.block,c[0]-o.x,c[1]-o.y);}
if(s.gauge.bar.height>0){x.fillStyle=ART.bar.colour;
x.fillRect(ART.bar.x-o.x,s.gauge.bar.top-o.y,ART.bar.w,s.gauge.bar.height);}}
else{for(let r=0;r<s.gauge.rows;r++){const c=ART.rows[r];
x.drawImage(s.gauge.lowest[r]?art.lowestRow:art.row,c[0]-o.x,c[1]-o.y);}}}
function show(state){draw(own,state.own,state.board);draw(enemy,state.enemy,state.board);
document.body.dataset.version=state.version;}
)";

// Writes the pixels as unsigned decimal numbers, row after row, which the script's picture()
// splits back into colour and alpha bytes by shifting. Opaque black, 0xff000000, travels as
// 4278190080 and becomes 0, 0, 0, 255 in the canvas's order of red, green, blue, alpha.
std::string PictureJson(const Face& face, PictureId id) {
    const PixelPicture& p = face.PictureOf(id).picture;
    std::string text =
        "{\"w\":" + std::to_string(p.width) + ",\"h\":" + std::to_string(p.height) + ",\"px\":[";
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
        text += (i > 0 ? "," : "") + std::to_string(p.pixels[i]);
    }
    return text + "]}";
}

// The art and the places the gauge plan draws it at, in the face's pixels.
std::string ArtJson(const Face& face) {
    std::string blocks;
    // Blocks are numbered from 1 but the script's array from 0, so block 1 lands in ART.blocks[0].
    // The script draws the first `blocks` entries, which makes the order of this loop the order in
    // which the gauge fills.
    for (int block = 1; block <= kBlockCount; ++block) {
        const PixelRect cell = BlockCell(block);
        blocks += (block > 1 ? ",[" : "[") + std::to_string(cell.left) + "," +
                  std::to_string(cell.top) + "]";
    }
    std::string rows;
    // The same shift holds for the rows: ART.rows[r] is row r + 1, and the state's lowest[r] must
    // speak of that same row.
    for (int row = 1; row <= kRumbleRowCount; ++row) {
        const PixelRect place = RumbleRow(row);
        rows += (row > 1 ? ",[" : "[") + std::to_string(place.left) + "," +
                std::to_string(place.top) + "]";
    }
    // The face must have a spec for Shape1, as the pointer is followed at once. Only the bar's
    // left edge, width and colour are fixed here; its top and height come with each state.
    const ControlSpec& bar = *face.BarOf(ShapeId::Shape1).spec;
    // Room for "#", six digits and the closing zero, with each colour part taking two digits.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", bar.colour.red, bar.colour.green,
                  bar.colour.blue);
    // Cells, rows and bar are given in the face's coordinates, not the board's. The board's own
    // corner goes along as x and y so that the script can subtract it when drawing on a canvas
    // that holds the board alone. The key names are the ones the drawing script reads, so both
    // change together.
    return "{\"board\":{\"x\":" + std::to_string(kBoardRect.left) +
           ",\"y\":" + std::to_string(kBoardRect.top) +
           ",\"w\":" + std::to_string(kBoardRect.Width()) +
           ",\"h\":" + std::to_string(kBoardRect.Height()) + "},\"blocks\":[" + blocks +
           "],\"rows\":[" + rows + "],\"bar\":{\"x\":" + std::to_string(bar.left) +
           ",\"w\":" + std::to_string(bar.width) + ",\"colour\":\"" + colour +
           "\"},\"pictures\":{\"swordFight\":" + PictureJson(face, PictureId::Image13) +
           ",\"rumble\":" + PictureJson(face, PictureId::Image22) +
           ",\"block\":" + PictureJson(face, PictureId::Image14) +
           ",\"row\":" + PictureJson(face, PictureId::Image21) +
           ",\"lowestRow\":" + PictureJson(face, PictureId::Image20) + "}}";
}

// Encodes three bytes as four characters, with "=" for what is lacking at the end. The single byte
// 0x4d gives n = 0x4d0000, whose first two groups of six bits are 19 and 16, hence "TQ==". A
// 32-byte hash comes out as 44 characters with one "=".
std::string Base64(std::span<const std::uint8_t> bytes) {
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) |
                                (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                (i + 2 < bytes.size() ? std::uint32_t{bytes[i + 2]} : 0);
        text += kAlphabet[n >> 18 & 63];
        text += kAlphabet[n >> 12 & 63];
        text += i + 1 < bytes.size() ? kAlphabet[n >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return text;
}

}  // namespace

// ART is declared first because the drawing decodes its pictures and creates both ships' elements
// as soon as it runs, not when show is first called.
std::string FeedDrawingScript(const Face& face) {
    return "const ART=" + ArtJson(face) + ";" + std::string(kDrawing);
}

// The style and script tags carry no attributes, since FeedPagePolicy looks for them in just this
// form.
std::string FeedPageHtml(const Face& face) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Brinecount</title><style>" +
           std::string(kStyle) + "</style></head><body><div id=\"ships\"></div><script>" +
           std::string(kOverlayStart) + FeedDrawingScript(face) + std::string(kOverlayEnd) +
           "</script></body></html>";
}

std::string FeedPagePolicy(const Crypto& crypto, const std::string& page) {
    // Gives a view of the text between the first opening tag and the closing tag after it, so
    // `page` must contain both. Only one script and one style are covered; a second inline block
    // would have no hash, and the browser would not run or apply it.
    const auto inner = [&page](std::string_view open, std::string_view close) {
        const std::size_t start = page.find(open) + open.size();
        return std::string_view(page).substr(start, page.find(close, start) - start);
    };
    const auto script = crypto.Sha256(inner("<script>", "</script>"));
    const auto style = crypto.Sha256(inner("<style>", "</style>"));
    if (!script || !style) {
        return "default-src 'none'";  // what cannot be hashed does not run
    }
    // The browser hashes the inline text byte for byte, so even a changed space needs a new
    // policy. connect-src 'self' is what lets the page open /events.
    return "default-src 'none'; script-src 'sha256-" + Base64(*script) + "'; style-src 'sha256-" +
           Base64(*style) +
           "'; connect-src 'self'; img-src 'self'; base-uri 'none'; form-action 'none'; "
           "frame-ancestors 'self'";
}

}  // namespace brine
