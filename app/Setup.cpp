#include "app/Setup.h"

#include <cstddef>
#include <vector>

#include "app/Measure.h"
#include "app/Options.h"
#include "platform/Clock.h"
#include "platform/Notices.h"
#include "state/State.h"
#include "ui/Settings.h"

namespace {

std::vector<double> StartValues;

// What was told last; empty before the first telling.
std::vector<double> ToldValues;
double ToldSpeed = 0.0;
std::string ToldSetup;

// A key pressed during a pan, waiting to be told: the key plus one, 0 for none.
int Deferred = 0;

bool KeyOf(std::size_t Index, unsigned char Key)
{
    const std::string &Name = SettingNames()[Index];
    const Controls::TuningEntry *Tuning = Controls::TuningOfKey(Key);
    const Controls::SwitchEntry *Switch = Controls::SwitchOfKey(Key);
    return (Tuning != nullptr && Tuning->Name == Name) ||
           (Switch != nullptr && Switch->Name == Name);
}

}  // namespace

void RememberStartValues()
{
    StartValues = SettingValues();
}

void ReturnToStartValues()
{
    std::vector<SettingStruct> Settings;
    for (std::size_t i = 0; i < StartValues.size(); ++i)
        Settings.push_back({static_cast<int>(i), StartValues[i]});
    ApplySettings(Settings);
    SetClockSpeed(Controls::Speed().Choices.front().Value);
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
    ApplySettings(Options.Settings);
    if (Options.Speed)
        SetClockSpeed(*Options.Speed);
    MeasureSettings();
    TellSetupChanges();
    return "";
}

std::string CurrentSetup()
{
    return SetupQuery(StartValues, SettingValues(), ClockSpeed());
}

void TellEverySetting()
{
    ToldValues.clear();
    TellSetupChanges();
}

void TellSetupChanges(unsigned char Key)
{
    if (Panning) {
        Deferred = Key + 1;
        return;
    }
    Deferred = 0;
    const std::vector<double> Values = SettingValues();
    const bool First = ToldValues.empty();
    for (std::size_t i = 0; i < Values.size(); ++i)
        if (First || Values[i] != ToldValues[i] || KeyOf(i, Key))
            TellSetting(SettingNames()[i].c_str(), Values[i]);
    if (First || ClockSpeed() != ToldSpeed)
        TellSetting(Controls::Speed().Name.c_str(), ClockSpeed());
    ToldValues = Values;
    ToldSpeed = ClockSpeed();

    const std::string Setup = CurrentSetup();
    if (First || Setup != ToldSetup)
        TellSetup(Setup.c_str());
    ToldSetup = Setup;
}

void TellDeferredSetup()
{
    if (Deferred != 0)
        TellSetupChanges(static_cast<unsigned char>(Deferred - 1));
}
