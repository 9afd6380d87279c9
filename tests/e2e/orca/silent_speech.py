# SPDX-License-Identifier: MIT
"""A speech server for Orca that speaks nothing, so that Orca runs where no speech is to be had.

Orca writes each utterance to its debug log ("SPEECH OUTPUT: ...") just before it hands it to
the speech server, which is what the tests read; this server puts the log on disk at once, so
that a test reads each utterance as it comes. Named in the preferences' speechServerFactory and
found on PYTHONPATH.
"""

from orca import debug, speechserver


def _flush_log():
    if debug.debugFile is not None:
        debug.debugFile.flush()


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Stumm"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["Stumm", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        _flush_log()

    def speakCharacter(self, character, acss=None):
        _flush_log()

    def speakKeyEvent(self, event, acss=None):
        _flush_log()

    def sayAll(self, utteranceIterator, progressCallback):
        _flush_log()
