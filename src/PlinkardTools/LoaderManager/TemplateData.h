#pragma once

#include "PlinkardTools/LoaderManager/Content.h"

namespace PlinkardTools::LoaderManager {

/// Content that is a copy of a template, put under the manager. It loads inside the call and reports no progress.
class TemplateData : public ContentData {
public:
    static void Describe(TypeBuilder<TemplateData>& type);

protected:
    void Preload(ProgressCallback /*onProgress*/, FinishCallback /*onFinish*/) override {}
    void Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) override;
    void Unload(UnloadCallback onFinishUnload) override;

private:
    void InitLevel(Content& content, const FinishCallback& onFinish, bool autoActive);

    Ref<TemplateContent> _templateRef;
};

} // namespace PlinkardTools::LoaderManager
