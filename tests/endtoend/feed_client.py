#!/usr/bin/python3
"""Clients of the live feed that a browser or curl would not be: many, slow or oversized.

  feed_client.py many PORT N        opens N connections and holds them; prints how many the
                                    server closed within a second, then closes the rest
  feed_client.py slow PORT          sends a request one byte a second; prints the seconds until
                                    the server closed the connection
  feed_client.py head PORT BYTES    a GET of /state with a header of BYTES bytes; prints the
                                    status, or "closed"
  feed_client.py siege PORT SECONDS for that long: 200 connections opened again as they are
                                    closed, a client sending a byte a second, and oversized
                                    heads one after another
"""
import socket
import sys
import time


def connect(port):
    return socket.create_connection(("127.0.0.1", port), timeout=5)


def closed(sock):
    sock.setblocking(False)
    try:
        return sock.recv(1) == b""
    except BlockingIOError:
        return False
    except OSError:
        return True


def main():
    what, port = sys.argv[1], int(sys.argv[2])
    if what == "many":
        sockets = [connect(port) for _ in range(int(sys.argv[3]))]
        time.sleep(1)
        print(sum(1 for s in sockets if closed(s)))
        for s in sockets:
            s.close()
    elif what == "slow":
        sock = connect(port)
        request = b"GET /state HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n\r\n" % port
        start = time.monotonic()
        for byte in request:
            try:
                sock.send(bytes([byte]))
            except OSError:
                break
            time.sleep(1)
            if closed(sock):
                break
        print(round(time.monotonic() - start))
    elif what == "siege":
        end = time.monotonic() + float(sys.argv[3])
        held, slow, request = [], connect(port), b"GET /state HTTP/1.1\r\n"
        sent = 0
        while time.monotonic() < end:
            held = [s for s in held if not closed(s)]
            while len(held) < 200:
                try:
                    held.append(connect(port))
                except OSError:
                    break
            if sent < len(request):
                try:
                    slow.send(request[sent:sent + 1])
                    sent += 1
                except OSError:
                    slow, sent = connect(port), 0
            try:
                big = connect(port)
                big.sendall(b"GET /state HTTP/1.1\r\nX-Filler: " + b"x" * 9000 + b"\r\n\r\n")
                big.close()
            except OSError:
                pass
            time.sleep(1)
    elif what == "head":
        sock = connect(port)
        filler = b"x" * int(sys.argv[3])
        sock.sendall(b"GET /state HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nX-Filler: %s\r\n\r\n"
                     % (port, filler))
        reply = b""
        try:
            while b"\r\n" not in reply:
                chunk = sock.recv(4096)
                if not chunk:
                    break
                reply += chunk
        except OSError:
            pass
        print(reply.split(b" ")[1].decode() if reply.startswith(b"HTTP/") else "closed")


main()
