#pragma once

namespace Keldo {

// The player's device settings. Volumes and the two switches live in the plain settings store;
// the tutorial flag, install id and start count in the preference store. The values are held in
// memory from init() on, and every setter writes through and saves at once.
class SettingsStore {
public:
    static constexpr const char* kSoundFxKey = "Settings_SoundFx";
    static constexpr const char* kMusicKey = "Settings_Music";
    static constexpr const char* kVibrationKey = "Settings_Vibration";
    static constexpr const char* kNotificationsKey = "Settings_Notifications";
    static constexpr const char* kUuidKey = "Settings_Uuid";
    static constexpr const char* kSessionCountKey = "Settings_SessionCount";
    static constexpr const char* kPresentedTutorialKey = "Settings_PresentedTutorial";

    static constexpr int kUuidMin = 100000;
    static constexpr int kUuidMax = 9999999;

    // The first store started: loads the settings, switches haptics to match, makes the install id
    // on the first start and counts this start.
    static void init();

    static float soundFx() { return soundFx_; }
    static float music() { return music_; }
    static bool isVibrationEnabled() { return isVibrationEnabled_; }
    static bool isNotificationsEnabled() { return isNotificationsEnabled_; }
    static int uuid() { return uuid_; }
    static int sessionCount() { return sessionCount_; }

    // Raise UpdateSoundFxVolumeEvent / UpdateMusicVolumeEvent only when the value changed.
    static void setSoundFxVolume(float value);
    static void setMusicVolume(float value);
    static void setVibration(bool isEnabled);
    // Haptics follow the vibration switch alone.
    static void setNotification(bool isEnabled);

    static bool hasPresentedTutorial();
    static void setPresentedTutorial();

private:
    static inline float soundFx_ = 1.f;
    static inline float music_ = 1.f;
    static inline bool isVibrationEnabled_ = true;
    static inline bool isNotificationsEnabled_ = true;
    static inline int uuid_ = 0;
    static inline int sessionCount_ = 0;
};

} // namespace Keldo
