/*
 * Builds the whole page a phone uses as its remote: styles, markup and scripts in one string, with
 * the buttons taken from the window's face. In the browser, a ticket in the fragment is first
 * traded at /hello and /pair for an id and a key, which local storage keeps for later visits. The
 * page then proves that key to open the /events stream, whose checked messages feed the drawing
 * and the report. Taps go to /tap under the same nonce as the stream, so they can be sent only
 * while it is connected.
 */
#include "remote/PhonePage.h"

#include <algorithm>
#include <vector>

#include "action/PlayerAction.h"
#include "face/FormLayout.h"
#include "feed/FeedPage.h"
#include "history/Json.h"
#include "remote/RemoteExchange.h"
#include "remote/RemoteScript.h"

namespace brine {

namespace {

// The script relies on these rules. Its status() sets the class of #status to good, bad or wait,
// which picks the colour; #report hides itself while it is empty; #again stays hidden until
// connect() shows it after repeated refusals. Text selection is off for the page, so that quick
// taps do not mark the labels, but on again for the report, so that it can be copied by hand. In
// landscape the ships and the pad stand side by side and the other boxes span both columns.
constexpr std::string_view kStyle =
    "html,body{margin:0;background:#1d2b3a;color:#fff;font:15px sans-serif;"
    "-webkit-user-select:none;user-select:none}"
    "#status{padding:6px;text-align:center;font-weight:bold}#status.good{background:#2e6b34}"
    "#status.bad{background:#8a2424}#status.wait{background:#6b5a1d}"
    "#ships{display:flex;justify-content:space-around;padding:4px}"
    ".ship{display:flex;flex-direction:column;align-items:center;gap:2px;font-weight:bold}"
    "canvas{image-rendering:pixelated}"
    "#pad{display:grid;grid-template-columns:1fr 1fr;gap:8px;padding:8px}"
    "#pad div{display:flex;flex-direction:column;gap:8px}"
    "#pad div.both{grid-column:1/3;flex-direction:row}#pad div.both button{flex:1}"
    "button{min-height:56px;font:bold 16px sans-serif;border:0;border-radius:8px;"
    "background:#3c5a78;color:#fff;touch-action:manipulation}button:active{background:#5b82a8}"
    "#said{padding:6px 10px;min-height:1.2em;color:#ffb3b3}"
    "#report{margin:0 10px 10px;padding:6px;background:#0e1722;-webkit-user-select:text;"
    "user-select:text;word-break:break-all}#report:empty{display:none}"
    "#again{display:none;margin:0 10px 10px;width:calc(100% - 20px)}"
    "@media (orientation:landscape){body{display:grid;grid-template-columns:1fr 1fr}"
    "#status,#said,#report,#again{grid-column:1/3}}";

// Which column a button stands in: the own ship's, the enemy's, or the row of both ships'.
int ColumnOf(PlayerAction action) {
    // The result is an index into the script's columns array: 0 and 1 are the two upright columns
    // of the pad, and 2 is the one with the class "both", which the styles lay out as a row across
    // the full width.
    switch (action) {
        case PlayerAction::OwnHit:
        case PlayerAction::OwnRock:
        case PlayerAction::UndoOwn:
            return 0;
        case PlayerAction::EnemyHit:
        case PlayerAction::EnemyRock:
        case PlayerAction::UndoEnemy:
            return 1;
        // Ram lands here, and so does any action not listed above. A new action that belongs to
        // one ship needs its own case, or its button will stand in the shared row.
        default:
            return 2;
    }
}

// The buttons, as the page lays them out: [name, label, column], in the order they stand on the
// window, row by row.
std::string ButtonsJson(const Face& face) {
    // Pairs an action with the place of its button on the window, which is needed only for sorting
    // and does not reach the page.
    struct Button {
        const PlayerActionInfo* info;
        int left;
        int top;
    };
    std::vector<Button> buttons;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        // An action needs both: RemoteExchange must accept it from a phone, and the window must
        // have a button for it, since the place is read from that button's spec.
        if (RemoteExchange::Tappable(info.action) && info.button) {
            const ControlSpec& spec = *face.PictureOf(*info.button).spec;
            // The address of info is kept and read again after the loop, so the elements that
            // AllPlayerActions gives must outlive it.
            buttons.push_back({&info, spec.left, spec.top});
        }
    }
    // Top edge first, then left edge: buttons at (left 50, top 10), (5, 40) and (5, 10) come out
    // as (5, 10), (50, 10), (5, 40). Tops must be equal to count as one row; a button a single
    // pixel higher comes first whatever its left edge. Buttons at the same place keep the order of
    // AllPlayerActions. The page appends in this order, so it also holds within each column.
    std::stable_sort(buttons.begin(), buttons.end(), [](const Button& a, const Button& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    std::string json = "[";
    for (const Button& button : buttons) {
        // A length above 1 means that an entry already follows the opening bracket, so only later
        // entries get a comma. Two buttons labelled Hit and Ram might give
        // [["own-hit","Hit",0],["ram","Ram",2]], and no buttons give []. The name becomes the
        // button's id on the page and the action that a tap sends; the label is only shown.
        json += (json.size() > 1 ? ",[" : "[") + JsonString(button.info->name) + "," +
                JsonString(button.info->buttonName) + "," +
                std::to_string(ColumnOf(button.info->action)) + "]";
    }
    return json + "]";
}

// These constants share one script scope with all the pieces joined after them. Declaring one of
// the names again at the top level of a later piece would be a syntax error, and then nothing on
// the page would run.
constexpr std::string_view kStart = R"(
const zoom=2,parts=['names','figures','gauges'],root=document.getElementById('ships');
)";

// Pairing, the connection, the push stream's checks and the taps.
constexpr std::string_view kPhone = R"(
const statusBox=document.getElementById('status'),saidBox=document.getElementById('said');
const reportBox=document.getElementById('report'),again=document.getElementById('again');
const STORE='brinecount-phone';
let phone=null;try{phone=JSON.parse(localStorage.getItem(STORE)||'null');}catch(e){}
let conn=null,latest=null,queue=Promise.resolve(),copyNext=false,stream=null;
let run=0,retry=null,refusals=0;
function status(text,look){statusBox.textContent=text;statusBox.className=look;
document.body.dataset.status=look;}
function said(text){saidBox.textContent=text;}
function hex(raw){let h='';for(let i=0;i<raw.length;i++)h+=(raw.charCodeAt(i)|256).toString(16).slice(1);
return h;}
function form(fields){return Object.entries(fields).map(([k,v])=>k+'='+encodeURIComponent(v)).join('&');}
async function post(path,body){const r=await fetch(path,{method:'POST',body,
headers:{'Content-Type':'application/x-www-form-urlencoded'}});return{ok:r.ok,text:(await r.text()).trim()};}
function deviceName(){const m=navigator.userAgent.match(/\(([^)]*)\)/);
return(m?m[1]:navigator.userAgent).slice(0,60)||'Phone';}
async function pair(ticket){status('Pairing\u2026','wait');
const hello=await post('/hello','');if(!hello.ok)throw new Error(hello.text);
const nonce=hello.text,name=deviceName();
const proof=bcProof(bcPairingKey(ticket),bcMessage('pair',nonce,0,name));
const paired=await post('/pair',form({nonce,name,proof}));
if(!paired.ok){status(paired.text!=='refused'?'Not paired: '+paired.text:'Not paired: this '+
'pairing address is used, older than 5 minutes, or not this tally\u2019s. Ask the tally for a '+
'new one (Phone remote\u2026).','bad');return false;}
phone={id:paired.text,key:hex(bcPhoneKey(ticket,paired.text))};
localStorage.setItem(STORE,JSON.stringify(phone));return true;}
function take(block){if(!conn||!block.startsWith('data: '))return;const line=block.slice(6);
const a=line.indexOf(' '),b=line.indexOf(' ',a+1);if(a<0||b<0)return;
const counter=Number(line.slice(0,a)),proof=line.slice(a+1,b),json=line.slice(b+1);
if(!(counter>conn.last)||bcProof(conn.key,bcMessage('push',conn.nonce,counter,json))!==proof)return;
conn.last=counter;latest=JSON.parse(json);show(latest);
const report=latest.battle&&latest.battle.report||'';reportBox.textContent=report;
if(copyNext&&report){copyNext=false;copy(report);}}
// One connection loop at a time: a new one (a new pairing, Try again) ends the one before, and
// a loop that a newer one replaced leaves everything to it.
function reconnect(){run++;if(retry){clearTimeout(retry);retry=null;}if(stream)stream.abort();
conn=null;connect(run);}
async function connect(mine){again.style.display='none';
if(!phone){status('Not paired. On the tally, choose Phone remote\u2026 and scan its code.','bad');return;}
status('Connecting\u2026','wait');let refused=false;
try{const hello=await post('/hello','');if(!hello.ok)throw new Error(hello.text);
const nonce=hello.text,key=bcHexToRaw(phone.key);
const proof=bcProof(key,bcMessage('open',nonce,0,phone.id));
if(mine!==run)return;
stream=new AbortController();
const r=await fetch('/events?'+form({nonce,phone:phone.id,proof}),{cache:'no-store',
signal:stream.signal});
if(mine!==run)return;
if(r.status===403){refused=true;throw new Error('refused');}
if(!r.ok)throw new Error('the tally answered '+r.status);
conn={nonce,key,counter:0,last:0};refusals=0;status('Connected','good');
const reader=r.body.getReader(),text=new TextDecoder();let buffer='';
for(;;){const{value,done}=await reader.read();if(done)break;buffer+=text.decode(value,{stream:true});
let end;while((end=buffer.indexOf('\n\n'))>=0){take(buffer.slice(0,end));buffer=buffer.slice(end+2);}}
}catch(e){}
if(mine!==run)return;
conn=null;
// Refused three times running: forgotten, most likely, rather than slowed down for a moment.
if(refused&&++refusals>=3){status('Refused: this phone is not paired with the tally any '+
'more, or tried too often. Pair it again from Phone remote\u2026, or try again.','bad');
again.style.display='block';return;}
status('Connection lost. Reconnecting\u2026','bad');
retry=setTimeout(()=>{retry=null;connect(mine);},refused?2000:1000);}
function copy(text){navigator.clipboard&&window.isSecureContext?navigator.clipboard.writeText(text):
(()=>{const t=document.createElement('textarea');t.value=text;document.body.append(t);t.select();
try{document.execCommand('copy');}catch(e){}t.remove();})();}
async function send(name){try{await sendNow(name);}finally{
document.body.dataset.taps=String(Number(document.body.dataset.taps||0)+1);}}
async function sendNow(name){if(!conn){said('Not sent: there is no connection.');return;}
const c=conn,counter=++c.counter;
const proof=bcProof(c.key,bcMessage('tap',c.nonce,counter,name));
try{const r=await post('/tap',form({nonce:c.nonce,counter:String(counter),action:name,proof}));
if(r.ok){said('');if(navigator.vibrate)navigator.vibrate(30);
if(name==='score'){const report=latest&&latest.battle&&latest.battle.report;
if(report)copy(report);copyNext=true;setTimeout(()=>copyNext=false,2000);}}
else said('Refused: '+r.text);}catch(e){said('Not sent: the connection is lost.');}}
function tap(name){queue=queue.then(()=>send(name));}
const columns=[0,1,2].map(()=>document.createElement('div'));columns[2].className='both';
document.getElementById('pad').append(...columns);
for(const[name,label,column]of BUTTONS){const b=document.createElement('button');b.id=name;
b.textContent=label;
// On the finger's lift over the button, without waiting for the click the browser makes of it
// later; a lift after a scroll is cancelled, one off the button taps nothing, and a click with
// no lift just before it (a key) still taps.
b.addEventListener('pointerup',e=>{if(!e.isPrimary||e.button>0)return;
const r=b.getBoundingClientRect();
if(e.clientX<r.left||e.clientX>r.right||e.clientY<r.top||e.clientY>r.bottom)return;
b.lifted=Date.now();tap(name);});
b.addEventListener('click',()=>{if(Date.now()-(b.lifted||0)<1000)return;tap(name);});
columns[column].append(b);}
again.addEventListener('click',()=>{refusals=0;reconnect();});
// A pairing address opened where the page is open already changes only its fragment.
async function start(){const ticket=new URLSearchParams(location.hash.slice(1)).get('t');
if(ticket){history.replaceState(null,'',location.pathname);
try{if(!await pair(ticket))return;}catch(e){status('Not paired: '+e.message,'bad');return;}}
reconnect();}
addEventListener('hashchange',start);start();
)";

}  // namespace

// Taps wait in one promise queue, so their counters leave in order: 1 for the first tap on a
// connection, then 2. A pushed message is dropped unless its counter is above the last one taken
// and its proof fits; only then is its JSON parsed. A lost stream is retried after one second, a
// refused one after two, and the third refusal without a connection in between stops the retries
// and shows Try again. Each reconnect raises `run`, by which an older loop sees that it was
// replaced and leaves the state alone.
std::string PhonePageHtml(const Face& face) {
    // The markup comes before the script, which looks up its elements while it runs. Within the
    // script, BUTTONS must be defined before kPhone, whose top-level loop reads it at once. The
    // two scripts in between have to supply what kPhone calls but does not define: show() and the
    // functions whose names begin with bc. Those must build keys and messages exactly as PhoneKeys
    // does, or every proof fails.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width,initial-scale=1\"><title>Brinecount</title><style>" +
           std::string(kStyle) +
           "</style></head><body><div id=\"status\" class=\"wait\">Starting\u2026</div>"
           "<div id=\"ships\"></div><div id=\"pad\"></div><div id=\"said\"></div>"
           "<button id=\"again\">Try again</button><div id=\"report\"></div><script>" +
           std::string(kStart) + FeedDrawingScript(face) + std::string(RemoteScript()) +
           "const BUTTONS=" + ButtonsJson(face) + ";" + std::string(kPhone) +
           "</script></body></html>";
}

}  // namespace brine
