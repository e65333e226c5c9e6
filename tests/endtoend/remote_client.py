#!/usr/bin/python3
"""Raw requests to the phone remote, as a hostile client on the phone's network sends them.

  remote_client.py ADDRESS PORT METHOD PATH [NAME:VALUE...] [--body BODY]
      prints the answer's status, then its body's first line
  remote_client.py ADDRESS PORT tap-with-key KEYHEX ACTION
      a tap on a fresh nonce, proven with KEYHEX as if it were a paired phone's key
  remote_client.py ADDRESS PORT pair TICKETHEX NAME
      pairs as the page does with the ticket of a pairing address: the answer
"""
import hashlib
import hmac
import http.client
import sys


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
