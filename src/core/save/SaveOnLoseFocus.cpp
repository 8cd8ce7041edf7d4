#include "core/save/SaveOnLoseFocus.h"

#include "cloudsync/ZelvoCloudSync.h"
#include "core/save/SaveFile.h"

namespace core {

void SaveOnLoseFocus::OnFocusChanged(bool focused) {
    if (focused) return;

    SaveFile& save = SaveFile::Instance();
    save.SaveToDefaultPath();
    cloudsync::ZelvoCloudSync::UploadGameStateAsync(save.ToCompactJson());
}

}  // namespace core
