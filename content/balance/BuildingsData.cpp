/*
 * Turns the parsed buildings document into definitions, then resolves the basic list, the unlock
 * order and the cards against them by asset name. The definitions have to be read first, because
 * the lists and cards look names up in Buildings and copy what they find. An entry that cannot be
 * used is logged and skipped, so one bad entry does not cost the rest of its list. The shared
 * instance is filled on the first call of Authored, and Find answers from it.
 */
#include "content/balance/BuildingsData.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"

namespace Tilefleet::Content {

namespace {

using Voral::Balance::Unlockables::UnlockableBuilding;
using Voral::Balance::Unlockables::UpgradeTowerCard;

std::string Indexed(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// A value equal to `least` is kept. The fallback is the caller's choice and is not itself checked,
// so it has to be at least `least`: with least 1 and fallback 1, a value of 0 or -2 becomes 1.
void AtLeast(std::string_view file, const std::string& member, int& value, int least, int fallback) {
    if (value < least) {
        DataReport::BadMember(file, member,
                              "is " + std::to_string(value) + ", below " + std::to_string(least),
                              std::to_string(fallback) + " is used");
        value = fallback;
    }
}

// The array member `list`, or null (logged when it is there but no array).
const Engine::JsonValue* ListOf(const Engine::JsonValue& document, std::string_view file, const char* list) {
    const Engine::JsonValue* found = document.Find(list);
    // A missing list is not an error and logs nothing. Both cases come back as null, so a caller
    // has to test the result before it asks for the size.
    if (found != nullptr && !found->IsArray()) {
        DataReport::BadMember(file, list, "is " + found->Describe() + ", not a list", "none is used");
        return nullptr;
    }
    return found;
}

// Each element of `list` that is an object, read by its own reader whose messages name its path.
template <class Visit>
void ForEachObject(const Engine::JsonValue& document, std::string_view file, const char* list, Visit visit) {
    const Engine::JsonValue* elements = ListOf(document, file, list);
    // The null test is part of the loop condition, so a missing list simply gives no rounds.
    for (std::size_t i = 0; elements != nullptr && i < elements->Size(); ++i) {
        const Engine::JsonValue& element = (*elements)[i];
        if (!element.IsObject()) {
            DataReport::BadMember(file, Indexed(list, i), "is " + element.Describe() + ", not an object",
                                  "it is left out");
            continue;
        }
        // The reader needs the file in its path ("buildings.json.buildings[2]"), while `visit`
        // gets only "buildings[2]", because DataReport::BadMember puts the file name in front by
        // itself.
        Engine::JsonReader reader(element, std::string(file) + "." + Indexed(list, i));
        visit(reader, Indexed(list, i));
    }
}

// The buildings a list names, in its order. Each name must name a building and appear once in all
// the lists read into `listed`.
std::vector<UnlockableBuilding> ReadNames(const Engine::JsonValue& document, std::string_view file,
                                          const char* list, const BuildingsData& data,
                                          std::vector<std::string>& listed) {
    std::vector<UnlockableBuilding> named;
    const Engine::JsonValue* names = ListOf(document, file, list);
    // The index in a message is the position in the file, not in the result, which is shorter once
    // an entry has been left out.
    for (std::size_t i = 0; names != nullptr && i < names->Size(); ++i) {
        std::string assetName;
        if (!(*names)[i].TryGet(assetName)) {
            DataReport::BadMember(file, Indexed(list, i),
                                  "is " + (*names)[i].Describe() + ", not an asset name", "it is left out");
        } else if (data.FindIn(assetName) == nullptr) {
            DataReport::BadMember(file, Indexed(list, i), "names no building '" + assetName + "'",
                                  "it is left out");
        } else if (std::ranges::find(listed, assetName) != listed.end()) {
            DataReport::BadMember(file, Indexed(list, i), "'" + assetName + "' is listed already",
                                  "it is left out");
        } else {
            // Only accepted names are remembered, so a name counts as listed already only when an
            // earlier entry really used it.
            listed.push_back(assetName);
            // The lookup cannot be null here, since the branch above has taken that case. The
            // definition is copied, so the list does not depend on where Buildings keeps its
            // elements.
            named.push_back(*data.FindIn(assetName));
        }
    }
    return named;
}

std::vector<UpgradeTowerCard> ReadCards(const Engine::JsonValue& document, std::string_view file,
                                        const BuildingsData& data) {
    std::vector<UpgradeTowerCard> cards;
    ForEachObject(document, file, "cards", [&](Engine::JsonReader& reader, const std::string& member) {
        std::string assetName;
        reader.Read("building", assetName);
        // Read stores no building with an empty asset name, so a card that names none fails this
        // lookup and is dropped as well.
        const UnlockableBuilding* building = data.FindIn(assetName);
        if (building == nullptr) {
            DataReport::BadMember(file, member + ".building", "names no building '" + assetName + "'",
                                  "the card is left out");
            return;
        }
        UpgradeTowerCard card(*building);
        // The building's own name is the default for the card. It has to be set before the read
        // below, or it would replace the authored one.
        card.Name = building->Name();
        reader.Read("name", card.Name);
        reader.Read("discr", card.Discr);
        reader.Read("paramSprite", card.ParamSprite);
        reader.Read("towerSprite", card.TowerSprite);
        reader.Read("paramName", card.ParamName);
        reader.Read("value", card.value);
        reader.Read("upgrvalue", card.upgrvalue);
        reader.Read("paramSymbol", card.ParamSymbol);
        // Unlike the name lists, cards are not checked for repeats: several may belong to one
        // building.
        cards.push_back(std::move(card));
    });
    return cards;
}

// The name is read ahead of the other members because the constructor takes it. The tower name
// starts as the building's name, and "towerName" replaces it when given.
UnlockableBuilding ReadBuilding(Engine::JsonReader& reader, const std::string& assetName) {
    std::string name;
    reader.Read("name", name);
    UnlockableBuilding building(assetName, name);
    building.TowerName = building.Name();
    reader.Read("towerName", building.TowerName);
    reader.Read("strDes", building.StrDes);
    reader.Read("uiIcon", building.UiIcon);
    reader.Read("infoTemplate", building.InfoTemplate);
    reader.Read("stagesToUnlock", building.stagesToUnlock);
    reader.Read("raftTemplate", building.RaftTemplate);
    return building;
}

}  // namespace

// Call this on a fresh object: definitions are appended to Buildings, and identifiers are compared
// only within one call.
void BuildingsData::Read(const Engine::JsonValue& document, std::string_view name) {
    if (!document.IsObject()) {
        Engine::Log::Error(std::string(name) + ": expected an object, found " + document.Describe() +
                           "; no buildings are used");
        return;
    }
    // Maps each identifier to the first asset name that has it, so that a clash can be reported
    // with both names.
    std::unordered_map<int, std::string> identifiers;
    ForEachObject(document, name, "buildings", [&](Engine::JsonReader& reader, const std::string& member) {
        std::string assetName;
        reader.Read("assetName", assetName);
        if (assetName.empty()) {
            DataReport::BadMember(name, member + ".assetName", "is missing", "the building is left out");
            return;
        }
        const int id = UnlockableBuilding::IdentificatorOf(assetName);
        // The identifier comes from the asset name, so a repeated name is caught here as well as
        // two names that share an identifier. emplace leaves the existing entry alone: the first
        // building wins, and `taken` points to its name.
        if (const auto [taken, added] = identifiers.emplace(id, assetName); !added) {
            DataReport::BadMember(name, member + ".assetName",
                                  "'" + assetName + "' has the identifier of '" + taken->second + "'",
                                  "the building is left out");
            return;
        }
        UnlockableBuilding building = ReadBuilding(reader, assetName);
        AtLeast(name, member + ".stagesToUnlock", building.stagesToUnlock, 1, 1);
        // Only reported: the building is still added, and lists and cards can name it.
        if (building.RaftTemplate.empty()) {
            DataReport::BadMember(name, member + ".raftTemplate", "is missing",
                                  "the building brings no raft");
        }
        Buildings.push_back(std::move(building));
    });
    // Shared by both calls below, so a name in "basic" that comes again in "unlockOrder" is
    // dropped from the unlock order.
    std::vector<std::string> listed;
    Progression.BasicBuildings = ReadNames(document, name, "basic", *this, listed);
    Progression.UnlockOrder = ReadNames(document, name, "unlockOrder", *this, listed);
    Progression.Cards.cards = ReadCards(document, name, *this);
    Engine::JsonReader reader(document, std::string(name));
    // A fresh progression supplies the fallbacks, so the default numbers are not repeated here.
    const Voral::Balance::BuildingProgression defaults;
    reader.Read("upgradePriceStep", Progression.UpgradePriceStep);
    reader.Read("maxLevel", Progression.MaxLevel);
    reader.Read("enemiesUnlockDelay", Progression.EnemiesUnlockDelay);
    AtLeast(name, "upgradePriceStep", Progression.UpgradePriceStep, 1, defaults.UpgradePriceStep);
    AtLeast(name, "maxLevel", Progression.MaxLevel, 1, defaults.MaxLevel);
    AtLeast(name, "enemiesUnlockDelay", Progression.EnemiesUnlockDelay, 1, defaults.EnemiesUnlockDelay);
}

// The pointer goes into the Buildings vector and is good only until that vector changes.
const UnlockableBuilding* BuildingsData::FindIn(std::string_view assetName) const {
    const auto found = std::ranges::find(Buildings, assetName, &UnlockableBuilding::AssetName);
    return found != Buildings.end() ? &*found : nullptr;
}

const BuildingsData& BuildingsData::Authored() {
    // Built on the first call and const from then on, which keeps the pointers that Find hands out
    // valid.
    static const BuildingsData data = [] {
        BuildingsData read;
        const Engine::JsonValue document = DataFile::Read(kFile);
        // A null document gets this short message instead of the "expected an object" one from
        // Read. The empty result is kept: later calls do not try the file again.
        if (document.IsNull()) {
            Engine::Log::Error(std::string(kFile) + ": no buildings are used");
            return read;
        }
        read.Read(document, kFile);
        return read;
    }();
    return data;
}

const UnlockableBuilding* BuildingsData::Find(std::string_view assetName) {
    return Authored().FindIn(assetName);
}

}  // namespace Tilefleet::Content
