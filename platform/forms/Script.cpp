/*
 * Keeps one process-wide script state: the Answer calls queue entries at the back, and Take pops
 * them from the front when the forms run time shows a box, dialog or form, checking that the kinds
 * match. Start and Stop both replace the whole state, so queued answers and the log are dropped
 * either way; only Start sets running.
 */
#include "platform/forms/Script.h"

#include "platform/Fatal.h"

#include <deque>

namespace tesk::forms {

namespace {

struct Entry {
    Script::Kind kind;
    Script::Answer answer;
    std::function<void()> during;
};

struct State {
    bool running = false;
    std::deque<Entry> answers;
    std::vector<Script::Shown> log;
};

// A function-local static built on first use, so every static method of Script shares the same
// state.
State& Current() {
    static State state;
    return state;
}

const char* NameOf(Script::Kind kind) {
    switch (kind) {
    case Script::Kind::MessageBox: return "message box";
    case Script::Kind::FileDialog: return "file dialog";
    case Script::Kind::ModalForm: return "modal form";
    }
    // Reached only for a value outside the three kinds.
    return "?";
}

void Add(Script::Kind kind, Script::Answer answer, std::function<void()> during) {
    Current().answers.push_back({kind, std::move(answer), std::move(during)});
}

} // namespace

void Script::Start() {
    Current() = State();
    Current().running = true;
}

void Script::Stop() { Current() = State(); }

bool Script::Running() { return Current().running; }

void Script::AnswerMessageBox(int answer, std::function<void()> during) {
    Add(Kind::MessageBox, {answer, ""}, std::move(during));
}

void Script::AnswerFileDialog(const std::string& fileName, std::function<void()> during) {
    Add(Kind::FileDialog, {0, fileName}, std::move(during));
}

void Script::ActInModalForm(std::function<void()> during) { Add(Kind::ModalForm, {}, std::move(during)); }

const std::vector<Script::Shown>& Script::Log() { return Current().log; }

std::size_t Script::Pending() { return Current().answers.size(); }

Script::Answer Script::Take(const Shown& shown) {
    State& state = Current();
    // The shown item is logged before any check on the queue.
    state.log.push_back(shown);
    const std::string what = std::string(NameOf(shown.kind)) + " \"" + shown.text + "\"";
    if (state.answers.empty()) platform::EndProgram("the script has no answer for the " + what);
    // The entry leaves the queue before its action runs, so a box shown from inside that action
    // takes the answer after this one.
    Entry entry = std::move(state.answers.front());
    state.answers.pop_front();
    if (entry.kind != shown.kind)
        platform::EndProgram("the script's next answer is for a " + std::string(NameOf(entry.kind)) +
                             ", not for the " + what);
    if (entry.during) entry.during();
    return entry.answer;
}

} // namespace tesk::forms
