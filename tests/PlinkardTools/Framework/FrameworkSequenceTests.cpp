/*
 * Checks the order in which a sequence runs its steps and what becomes of them when it is replaced
 * or interrupted. Steps and ends write to one shared trace, so a whole course of events is
 * compared as a single string. A QuickStep continues by itself, whereas a WaitingStep holds its
 * sequence until the test calls Continue().
 */
#include "PlinkardTools/Framework/FrameworkSequence.h"
#include "support/Test.h"

using namespace PlinkardFramework;

namespace {

// No test clears it, and each compares it from its first letter, so a test has to begin with it
// empty, as in a process of its own.
std::string trace;

/// Writes its letter to the trace, and its letter in brackets when its sequence is interrupted.
class WaitingStep : public FrameworkHandler {
public:
    explicit WaitingStep(std::string letter) : _letter(std::move(letter)) {}

    void Execute() override { trace += _letter; }

private:
    void OnSequenceInterrupted() override { trace += "(" + _letter + ")"; }

    std::string _letter;
};

class QuickStep final : public WaitingStep {
public:
    using WaitingStep::WaitingStep;

    void Execute() override
    {
        WaitingStep::Execute();
        Continue();
    }
};

std::shared_ptr<QuickStep> Quick(std::string letter)
{
    return std::make_shared<QuickStep>(std::move(letter));
}

/// Each of its ends writes a full stop to the trace.
std::shared_ptr<FrameworkSequence> NewSequence(std::string name = {})
{
    auto sequence = std::make_shared<FrameworkSequence>(std::move(name));
    sequence->End.Add(&Owner::Process(), [] { trace += '.'; });
    return sequence;
}

TEST(FrameworkSequence, RunsItsStepsInOrderWithinTheStartAndEndsOnce)
{
    const auto tail = NewSequence()->Next(Quick("d"));
    const auto sequence = NewSequence()->Next(Quick("c"))->InsertBefore<QuickStep>(Quick("a"));
    // The first QuickStep is now a, so b lands between a and c. Concat() adds d but not the end
    // callback of the tail, hence the single full stop.
    sequence->InsertAfter<QuickStep>(Quick("b"))->Concat(*tail);
    ExpectLog("[Framework] Cant insert handler because specified type is not found");
    // The steps present are of a type derived from WaitingStep, which does not count as a match,
    // so x is left out and the rest still starts.
    sequence->InsertBefore<WaitingStep>(Quick("x"))->Start();

    EXPECT_EQ(trace, "abcd.");
    EXPECT_FALSE(FrameworkSequence::LastSequence);
}

TEST(FrameworkSequence, ANewOneStopsTheLastWhoseWaitingStepStillContinues)
{
    auto waiting = std::make_shared<WaitingStep>("a");
    // Taken before the step is moved into the sequence, because the local pointer is empty
    // afterwards.
    const Action resume = Bind(waiting.get(), &WaitingStep::Continue);
    NewSequence()->Next(std::move(waiting))->Next(Quick("b"))->Start();

    ExpectLog("another one has started, current = Hub, previous = Default", LogType::Warning);
    NewSequence("Hub")->Start();
    EXPECT_EQ(trace, "a.");
    EXPECT_EQ(FrameworkSequence::LastSequence->Name(), "Hub");

    resume();
    // The replaced sequence still runs b and reaches its end, and that also clears LastSequence,
    // which had been Hub.
    EXPECT_EQ(trace, "a.b.");
    EXPECT_FALSE(FrameworkSequence::LastSequence);
}

TEST(FrameworkSequence, AnInterruptTellsTheStepsToComeAndRunsNoneOfThem)
{
    const auto waiting = std::make_shared<WaitingStep>("b");
    NewSequence("Level")->Next(Quick("a"))->Next(waiting)->Next(Quick("c"))->Start();

    ExpectLog("Sequence Level has been interrupted", LogType::Log);
    waiting->Interrupt();
    // Has no effect after the interrupt; otherwise c would run and leave a letter without
    // brackets. The finished a is not told of the interrupt.
    waiting->Continue();

    EXPECT_EQ(trace, "ab(b)(c).");
}

} // namespace
