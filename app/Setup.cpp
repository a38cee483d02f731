#include "app/Setup.h"

#include <cstddef>
#include <vector>

#include "app/Measure.h"
#include "app/Options.h"
#include "app/Session.h"
#include "platform/Clock.h"
#include "platform/Notices.h"
#include "state/State.h"
#include "ui/Settings.h"

namespace {

SetupStruct &Setup()
{
    return Session().Setup;
}

// Whether the setting at Index is the one Key steps or switches.
bool IsSettingOfKey(std::size_t Index, unsigned char Key)
{
    const std::string &Name = Settings::Names()[Index];
    const Settings::TuningEntry *Tuning = Settings::TuningOfKey(Key);
    const Settings::SwitchEntry *Switch = Settings::SwitchOfKey(Key);
    return (Tuning != nullptr && Tuning->Name == Name) ||
           (Switch != nullptr && Switch->Name == Name);
}

}  // namespace

void RememberStartValues()
{
    Setup().StartValues = Settings::Values();
}

void ReturnToStartValues()
{
    const std::vector<double> &StartValues = Setup().StartValues;
    std::vector<Settings::Change> Settings;
    for (std::size_t i = 0; i < StartValues.size(); ++i)
        Settings.push_back({static_cast<int>(i), StartValues[i]});
    Settings::Apply(Settings);
    SetClockSpeed(Settings::Speed().Choices.front().Value);
    MeasureSettings();
    TellSetupChanges();
}

std::string TakeSettingText(const std::string &Name, const std::string &Text)
{
    const std::string Word = "--" + Name + "=" + Text;
    const char *const Words[] = {"tromplet", Word.c_str()};
    const OptionsStruct Options = ReadOptions(2, Words);
    if (!Options.Refusals.empty())
        return Options.Refusals.front().Problem.empty() ? "is not a setting"
                                                        : Options.Refusals.front().Problem;
    Settings::Apply(Options.Settings);
    if (Options.Speed)
        SetClockSpeed(*Options.Speed);
    MeasureSettings();
    TellSetupChanges();
    return "";
}

std::string CurrentSetup()
{
    return Settings::SetupQuery(Setup().StartValues, Settings::Values(), ClockSpeed());
}

void TellEverySetting()
{
    Setup().ToldValues.clear();
    TellSetupChanges();
}

void TellSetupChanges(unsigned char Key)
{
    SetupStruct &S = Setup();
    if (Panning) {
        S.Deferred = true;
        S.DeferredKey = Key;
        return;
    }
    S.Deferred = false;
    const std::vector<double> Values = Settings::Values();
    const bool First = S.ToldValues.empty();
    for (std::size_t i = 0; i < Values.size(); ++i)
        if (First || Values[i] != S.ToldValues[i] || IsSettingOfKey(i, Key))
            TellSetting(Settings::Names()[i].c_str(), Values[i]);
    if (First || ClockSpeed() != S.ToldSpeed)
        TellSetting(Settings::Speed().Name.c_str(), ClockSpeed());
    S.ToldValues = Values;
    S.ToldSpeed = ClockSpeed();

    const std::string Query = CurrentSetup();
    if (First || Query != S.ToldSetup)
        TellSetup(Query.c_str());
    S.ToldSetup = Query;
}

void TellDeferredSetup()
{
    if (Setup().Deferred)
        TellSetupChanges(Setup().DeferredKey);
}
