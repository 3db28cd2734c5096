/*
 * Opens a loop's progress through the caller's opener, or falls back to a silent one that drops
 * every text and value.
 */
#include "model/MatchProgress.h"

namespace {

class SilentProgress : public MatchProgress
{
public:
    void setLabelText(const QString&) override { }
    void setValue(int) override { }
};

} // namespace

std::unique_ptr<MatchProgress> MatchProgress::open(
    const Opener& opener, const QString& title, const QString& label, int maximum)
{
    std::unique_ptr<MatchProgress> progress;
    if (opener)
        progress = opener(title, label, maximum);
    // An opener may also return null, so open never hands back null.
    if (!progress)
        progress = std::make_unique<SilentProgress>();
    return progress;
}
