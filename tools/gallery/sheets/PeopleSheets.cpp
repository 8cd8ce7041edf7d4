#include "art/people/People.h"
#include "art/people/PeopleClips.h"
#include "gallery/Catalogue.h"

namespace gallery {
namespace {

using namespace art;

}  // namespace

Sheets PeopleSheets() {
    Sheet figures{.name = "people", .columns = 6};
    Sheet portraits{.name = "people-portraits", .columns = 10};
    for (Person person : AllValues<Person>()) {
        figures.exhibits.push_back({PersonModel(person), kFaceOn});
        portraits.exhibits.push_back({PersonPortrait(person), kAsIcon, NameOf(person)});
    }
    return {figures, portraits};
}

}  // namespace gallery
