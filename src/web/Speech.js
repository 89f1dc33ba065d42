// The JavaScript half of WebVoice.cpp: the browser's speech synthesis (Web Speech API), reached
// only once the teacher has the voice on.
mergeInto(LibraryManager.library, {
    // The device's voice for a language ("it"), one of the device's own rather than one of a
    // server's where it has both; null where it has none (yet: a browser may list its voices
    // late). A voice names its language as "it-IT", "it_IT" or "it".
    $speechVoice: function (language) {
        const voices = speechSynthesis
            .getVoices()
            .filter((voice) => voice.lang.toLowerCase().split(/[-_]/)[0] === language);
        return voices.find((voice) => voice.localService) || voices[0] || null;
    },

    // Whether the browser has speech synthesis at all (some web views leave it out).
    jsCanSpeak: function () {
        return (
            typeof speechSynthesis !== "undefined" && typeof SpeechSynthesisUtterance !== "undefined"
        );
    },

    // Until the browser has listed a voice of `language`: where it says its list changed with
    // still none there (Chromium, Firefox list theirs late), or where it has said nothing after
    // `waitMs` (WebKit lists its own at once, and never says so), the program hears of it
    // (calcoloNoVoice, WebVoice.cpp), once. One watch at a time: a new one, or
    // jsStopWatchingVoices, ends the one before.
    $speechWatch: null,
    jsWatchVoices__deps: ["$speechVoice", "$speechWatch", "jsStopWatchingVoices"],
    jsWatchVoices: function (language, languageLength, waitMs, voice) {
        _jsStopWatchingVoices();
        const name = UTF8ToString(language, languageLength);
        if (speechVoice(name) !== null) {
            return;
        }
        const listed = () => {
            _jsStopWatchingVoices();
            if (speechVoice(name) === null) {
                Module["_calcoloNoVoice"](voice);
            }
        };
        speechWatch = { listed, timer: setTimeout(listed, waitMs) };
        speechSynthesis.addEventListener("voiceschanged", listed);
    },

    jsStopWatchingVoices__deps: ["$speechWatch"],
    jsStopWatchingVoices: function () {
        if (speechWatch !== null) {
            clearTimeout(speechWatch.timer);
            speechSynthesis.removeEventListener("voiceschanged", speechWatch.listed);
            speechWatch = null;
        }
    },

    // Whatever is still being said stops. Without a voice of the language the browser picks one
    // by the utterance's language. The utterance is kept: some browsers drop one nothing holds,
    // unheard to its end.
    jsSay__deps: ["$speechVoice"],
    jsSay: function (utf8, length, language, languageLength) {
        const utterance = new SpeechSynthesisUtterance(UTF8ToString(utf8, length));
        utterance.lang = UTF8ToString(language, languageLength);
        utterance.voice = speechVoice(utterance.lang);
        speechSynthesis.cancel();
        speechSynthesis.speak(utterance);
        Module.utterance = utterance;
    },
});
