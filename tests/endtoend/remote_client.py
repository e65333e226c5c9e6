#!/usr/bin/python3
"""Raw requests to the phone remote, as a hostile client on the phone's network sends them.

  remote_client.py ADDRESS PORT METHOD PATH [NAME:VALUE...] [--body BODY]
      prints the answer's status, then its body's first line
  remote_client.py ADDRESS PORT tap-with-key KEYHEX ACTION
      a tap on a fresh nonce, proven with KEYHEX as if it were a paired phone's key
  remote_client.py ADDRESS PORT pair TICKETHEX NAME
      pairs as the page does with the ticket of a pairing address: the answer
  remote_client.py ADDRESS PORT phone TICKETHEX NAME TAPS [MOMENTS]
      a whole phone without a browser: pairs (and prints "paired"), opens its push stream
      (each message's proof checked), taps own-hit and undo-own in turn TAPS times, and prints
      how many taps were taken and how many messages held; with MOMENTS, a file, each tap's
      moment (CLOCK_MONOTONIC, ns) a line in it, the taps 30 ms apart
"""
import hashlib
import hmac
import http.client
import sys
import threading
import time
import urllib.parse


def request(address, port, method, path, headers, body=None):
    connection = http.client.HTTPConnection(address, port, timeout=10)
    connection.putrequest(method, path, skip_host=True, skip_accept_encoding=True)
    if not any(name.lower() == "host" for name, _ in headers):
        connection.putheader("Host", f"{address}:{port}")
    for name, value in headers:
        connection.putheader(name, value)
    if body is not None:
        connection.putheader("Content-Type", "application/x-www-form-urlencoded")
        connection.putheader("Content-Length", str(len(body)))
    connection.endheaders(body.encode() if body is not None else None)
    answer = connection.getresponse()
    text = answer.read().decode(errors="replace")
    return answer.status, (text.splitlines() or [""])[0]


def proof(key, purpose, nonce, counter, body):
    return hmac.new(key, f"{purpose}\n{nonce}\n{counter}\n{body}".encode(),
                    hashlib.sha256).hexdigest()


def phone(address, port, ticket, name, taps, moments=None):
    _, nonce = request(address, port, "POST", "/hello", [], "")
    pairing = hmac.new(ticket, b"brinecount pair", hashlib.sha256).digest()
    body = urllib.parse.urlencode({"nonce": nonce, "name": name,
                                   "proof": proof(pairing, "pair", nonce, 0, name)})
    status, phone_id = request(address, port, "POST", "/pair", [], body)
    if status != 200:
        sys.exit(f"not paired: {status} {phone_id}")
    key = hmac.new(ticket, f"brinecount phone {phone_id}".encode(), hashlib.sha256).digest()
    print("paired", flush=True)
    _, nonce = request(address, port, "POST", "/hello", [], "")
    stream = http.client.HTTPConnection(address, port, timeout=60)
    query = urllib.parse.urlencode({"nonce": nonce, "phone": phone_id,
                                    "proof": proof(key, "open", nonce, 0, phone_id)})
    stream.request("GET", "/events?" + query, headers={"Host": f"{address}:{port}"})
    answer = stream.getresponse()
    if answer.status != 200:
        sys.exit(f"no stream: {answer.status}")
    held = [0]

    def read():
        last = 0
        for line in answer:
            if not line.startswith(b"data: "):
                continue
            counter, given, state = line[6:].rstrip(b"\n").decode().split(" ", 2)
            if int(counter) > last and proof(key, "push", nonce, counter, state) == given:
                last = int(counter)
                held[0] += 1
    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    taken = 0
    tapping = http.client.HTTPConnection(address, port, timeout=60)
    out = open(moments, "w") if moments else None
    for counter in range(1, taps + 1):
        if out:
            time.sleep(0.03)
            out.write("%d\n" % time.monotonic_ns())
        action = "own-hit" if counter % 2 else "undo-own"
        body = urllib.parse.urlencode({"nonce": nonce, "counter": counter, "action": action,
                                       "proof": proof(key, "tap", nonce, counter, action)})
        tapping.request("POST", "/tap", body, {"Host": f"{address}:{port}",
                        "Content-Type": "application/x-www-form-urlencoded"})
        reply = tapping.getresponse()
        reply.read()
        taken += reply.status == 200
    if out:
        out.close()
    print(f"taps {taps} taken {taken} messages {held[0]}")


def main():
    address, port = sys.argv[1], int(sys.argv[2])
    if sys.argv[3] == "tap-with-key":
        key, action = bytes.fromhex(sys.argv[4]), sys.argv[5]
        status, nonce = request(address, port, "POST", "/hello", [], "")
        message = f"tap\n{nonce}\n1\n{action}".encode()
        proof = hmac.new(key, message, hashlib.sha256).hexdigest()
        print(*request(address, port, "POST", "/tap", [],
                       f"nonce={nonce}&counter=1&action={action}&proof={proof}"))
        return
    if sys.argv[3] == "pair":
        ticket, name = bytes.fromhex(sys.argv[4]), sys.argv[5]
        status, nonce = request(address, port, "POST", "/hello", [], "")
        key = hmac.new(ticket, b"brinecount pair", hashlib.sha256).digest()
        proof = hmac.new(key, f"pair\n{nonce}\n0\n{name}".encode(), hashlib.sha256).hexdigest()
        print(*request(address, port, "POST", "/pair", [],
                       f"nonce={nonce}&name={name}&proof={proof}"))
        return
    if sys.argv[3] == "phone":
        phone(address, port, bytes.fromhex(sys.argv[4]), sys.argv[5], int(sys.argv[6]),
              sys.argv[7] if len(sys.argv) > 7 else None)
        return
    method, path = sys.argv[3], sys.argv[4]
    headers, body = [], None
    rest = sys.argv[5:]
    while rest:
        if rest[0] == "--body":
            body = rest[1]
            rest = rest[2:]
            continue
        name, _, value = rest[0].partition(":")
        headers.append((name, value.strip()))
        rest = rest[1:]
    print(*request(address, port, method, path, headers, body))


main()
