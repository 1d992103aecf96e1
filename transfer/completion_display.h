// The end of every job: ten pages in quick succession, then the job's
// message at row 20 until the next key.
#pragma once

#include <string_view>

#include "transfer/transfer_call.h"

namespace transfer {

inline constexpr std::string_view UploadCompleted = "Up Load Completed";
inline constexpr std::string_view PrintCompleted = "****************";

// Draws the first page (from index 441); the key loop's next passes run
// the steps.
void startCompletion(TransferCall& call, std::string_view message);
void completionStep(TransferCall& call);
// The first key after the message blanks it.
void clearCompletionMessage(TransferCall& call);

}  // namespace transfer
