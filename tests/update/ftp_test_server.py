#!/usr/bin/python3
"""The update server of the update tests: an FTP server on 127.0.0.1 that
serves a folder, with faults on request.

  ftp_test_server.py ROOT --user NAME --password WORD [--fault stall|break|slow]
                     [--after BYTES] [--commands FILE]

It listens on a free port, prints "PORT <n>" on its first line and serves
until it is killed. A fault applies to wordlist.dat: "stall" sends BYTES and
then nothing more, "break" sends BYTES and then aborts the transfer, "slow"
sends it in small pieces with pauses. --commands writes the name of every
command the client sends (never its argument), one a line.
"""

import argparse
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class FaultyFile:
    """A file that misbehaves after a number of bytes."""

    def __init__(self, file, fault, after):
        self._file = file
        self._fault = fault
        self._after = after
        self._sent = 0
        self.name = file.name

    @property
    def closed(self):
        return self._file.closed

    def read(self, size=-1):
        if self._fault == "slow":
            time.sleep(0.05)
            return self._file.read(2048)
        if self._sent >= self._after:
            if self._fault == "stall":
                # The whole server stands still: the client sees no byte more.
                time.sleep(3600)
            raise OSError("transfer broken on purpose")
        wanted = self._after - self._sent if size < 0 else min(size, self._after - self._sent)
        data = self._file.read(wanted)
        self._sent += len(data)
        return data

    def seek(self, *args):
        return self._file.seek(*args)

    def close(self):
        self._file.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--fault", choices=["stall", "break", "slow"])
    parser.add_argument("--after", type=int, default=1000)
    parser.add_argument("--commands")
    options = parser.parse_args()

    class FaultyFS(AbstractedFS):
        def open(self, filename, mode):
            file = super().open(filename, mode)
            if options.fault and filename.endswith("wordlist.dat"):
                return FaultyFile(file, options.fault, options.after)
            return file

    class Handler(FTPHandler):
        abstracted_fs = FaultyFS
        use_sendfile = False
        permit_foreign_addresses = False
        auth_failed_timeout = 0  # answer a wrong password at once

        def pre_process_command(self, line, cmd, arg):
            if options.commands:
                with open(options.commands, "a") as log:
                    log.write(cmd + "\n")
            return super().pre_process_command(line, cmd, arg)

    authorizer = DummyAuthorizer()
    authorizer.add_user(options.user, options.password, options.root, perm="elr")
    Handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1], flush=True)
    sys.stdout.close()
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    main()
