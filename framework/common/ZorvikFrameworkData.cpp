/*
 * Keeps the framework's facts as integers in the preferences. The new-user flag is stored
 * inverted, so that an absent key, read as 0, means a new user.
 */
#include "framework/common/ZorvikFrameworkData.h"

#include "engine/platform/PlayerPrefs.h"

namespace RuzaduVaved::Framework::Data {

bool ZorvikFrameworkData::IsNewUser() { return engine::PlayerPrefs::GetInt(kIsNewUserKey, 0) == 0; }
// Passing false stores 1, after which the getter returns false.
void ZorvikFrameworkData::IsNewUser(bool value) { engine::PlayerPrefs::SetInt(kIsNewUserKey, value ? 0 : 1); }
int ZorvikFrameworkData::SessionCount() { return engine::PlayerPrefs::GetInt(kSessionCountKey, 0); }
void ZorvikFrameworkData::SessionCount(int value) { engine::PlayerPrefs::SetInt(kSessionCountKey, value); }

}  // namespace RuzaduVaved::Framework::Data
