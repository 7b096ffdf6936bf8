#pragma once

#include <string>

#include "core/values/Nullable.h"
#include "engine/base/Object.h"

namespace zelkor {

/// Keeps one part of the player's state as one JSON text in the preferences, whatever its record's type.
class ProfileModuleBase : public Object {
public:
    /// The preference key.
    virtual std::string GetModuleName() const = 0;

    /// With nothing stored the module starts from its defaults. A stored text that does not read is logged and kept in
    /// the data folder, and the backup's is used instead; when that does not read either, the defaults are.
    virtual void LoadLocal();

    /// Saves the module on the next pass of the scheduler, once however often it is asked.
    void SetDirty();
    /// Writes to the preferences, and does not flush them.
    void SaveLocal();
    /// Makes a pending save now.
    void SaveIfDirty();

    virtual std::string GetJson() const = 0;

    /// Forgets the record and a pending save, as before the first load.
    virtual void Unload()
    {
        isDirty = false;
        Renew();
    }

protected:
    /// A stored text that holds no record is damaged, not absent: the game writes every member of its records.
    void RequireARecord() const;

private:
    /// Whether a record was stored. A text that does not read is an error.
    virtual bool ReadStored() = 0;
    virtual void ResetToDefaults() = 0;

    /// Whether the backup's text took the place of the damaged one.
    bool ReadBackup(std::string_view damage);
    /// Under a name that says where it was read from: "" for the save, ".bak" for its backup. A text that is kept
    /// already, as when each run is cut short before it saves, is not kept again.
    void KeepDamagedText(std::string_view source = "") const;

    bool isDirty = false;
};

/// The base of the profile's modules. Change `data` in place, then call SetDirty.
template <class T>
class ProfileModule : public ProfileModuleBase {
public:
    std::string GetJson() const override;
    void Unload() override
    {
        ProfileModuleBase::Unload();
        data = {};
    }

    /// Null until the module is loaded.
    Nullable<T> data;

private:
    bool ReadStored() final;
    void ResetToDefaults() final;
};

} // namespace zelkor
