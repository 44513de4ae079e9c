#pragma once
#include <string>
#include <vector>

namespace Voral::Balance::Unlockables {

// The persisted set of unlocked identifiers of one list, kept in Prefs under the mask's name
// (UnlockableEntities::DataSaver). It is read from Prefs on first use, replacing whatever it was
// made with; every change is saved (not flushed).
class UnlockMask {
public:
    explicit UnlockMask(std::string name, std::vector<int> authored = {})
        : _name(std::move(name)), _mask(std::move(authored)) {}

    const std::string& Name() const { return _name; }

    // Appends and saves, unless present already (then nothing is written).
    void MarkAsUnlocked(int id);
    // Removes the first occurrence, if any, and saves.
    void MarkAsLocked(int id);
    bool Contains(int id);
    // Empties and saves, without reading Prefs first.
    void ClearMask();
    // The identifiers in order.
    const std::vector<int>& GetEnumerator();
    // Reads Prefs now, replacing the list.
    void PreloadDataFromLocalSave();
    void SaveMaskToPP() const;

private:
    void LoadOnFirstUse();

    std::string _name;
    std::vector<int> _mask;
    bool isPreloaded = false;
};

}  // namespace Voral::Balance::Unlockables
