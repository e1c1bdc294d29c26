#include "Engine/Scene/Content/ContentFolders.h"
#include "Engine/Scene/FrameLoop.h"

int main()
{
    AddGameContentFolders();
    const bool started = FrameLoop::Start(0);
    FrameLoop::Step(0);
    FrameLoop::Shutdown();
    return started ? 0 : 1;
}
