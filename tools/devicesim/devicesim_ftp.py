#!/usr/bin/env python3
"""The FTP server of one simulated device: pyftpdlib, anonymous read and write on one folder,
listening on --address and --port, or on the socket the simulator hands over (--listen-fd).

--refuse HELP,SIZE,FEAT  answers these commands with 502, as small embedded servers do;
--cut-after N            ends every download's data connection after N bytes (226 all the same).
"""
import argparse
import io
import socket

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--address")
    parser.add_argument("--port", type=int)
    parser.add_argument("--listen-fd", type=int)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--refuse", default="")
    parser.add_argument("--cut-after", type=int, default=-1)
    options = parser.parse_args()
    refused = {name.strip().upper() for name in options.refuse.split(",") if name.strip()}
    cut_after = options.cut_after

    class CutFS(AbstractedFS):
        def open(self, filename, mode):
            handle = super().open(filename, mode)
            if cut_after < 0 or "r" not in mode:
                return handle
            with handle:
                head = io.BytesIO(handle.read(cut_after))
            head.name = filename
            return head

    class DeviceHandler(FTPHandler):
        abstracted_fs = CutFS

        def pre_process_command(self, line, cmd, arg):
            if cmd in refused:
                self.respond("502 Command not implemented.")
                return
            super().pre_process_command(line, cmd, arg)

    authorizer = DummyAuthorizer()
    authorizer.add_anonymous(options.folder, perm="elradfmwMT")
    DeviceHandler.authorizer = authorizer
    if options.listen_fd is not None:
        listening = socket.socket(fileno=options.listen_fd)
    else:
        listening = (options.address, options.port)
    server = FTPServer(listening, DeviceHandler)
    server.serve_forever()


if __name__ == "__main__":
    main()
