/*
 * Turns the spreadsheet's text into a `BalanceTable` in one pass. The text is cut into rows and
 * cells, and each filled cell of the first row starts either the skins list or one level's block,
 * from left to right. A block is read downwards by sections that hand on a row number, so the
 * order of the sections in the sheet matters. Cells are views into the caller's text, which has to
 * outlive the reading; what goes into the table is copied. A cell that does not parse is skipped,
 * while a row too short for its block throws.
 */
#include "core/balance/BalanceTable.h"

#include <charconv>
#include <cmath>

namespace core {
namespace {

using Cells = std::vector<std::string_view>;

// Rows count from 0 with the headers as row 0, so the starting money stands two rows below its
// header and the prices begin right under it.
constexpr int kStartingMoneyRow = 2;
constexpr int kFirstPriceRow = 3;
constexpr int kFirstSkinRow = 4;

/// The columns of a block, from its left.
enum Column { kName, kCost, kSetting };

// Answers at least one piece, even for an empty text, so a sheet has a first row in any case. A
// separator at the very end adds an empty last piece.
Cells Split(std::string_view text, std::string_view separator) {
    Cells pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

/// Cuts only at commas that have an even number of quotes after them.
Cells SplitOutsideQuotes(std::string_view row) {
    Cells cells;
    // In `a,"1,200",b` the commas have 2, 1 and 0 quotes ahead of them. The middle one is odd and
    // stays inside its cell, which gives three cells, the second with its quotes still on.
    auto quotesAhead = std::count(row.begin(), row.end(), '"');
    std::size_t start = 0;
    for (std::size_t at = 0; at < row.size(); ++at) {
        if (row[at] == '"') --quotesAhead;
        if (row[at] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(row.substr(start, at - start));
        start = at + 1;
    }
    cells.push_back(row.substr(start));
    return cells;
}

// A text made up only of `letters` comes out empty: the first search finds nothing and is capped
// at the size, and the second one's `npos` plus 1 wraps to 0.
std::string_view Trim(std::string_view text, std::string_view letters) {
    text.remove_prefix(std::min(text.find_first_not_of(letters), text.size()));
    return text.substr(0, text.find_last_not_of(letters) + 1);
}

// Strips quotes from the ends only, but backslashes from everywhere.
std::string Cleaned(std::string_view cell) {
    std::string text(Trim(cell, "\""));
    std::erase(text, '\\');
    return text;
}

template <class Number>
std::optional<Number> Parse(std::string_view cell) {
    cell = Trim(cell, " \t\r\n");
    // `from_chars` takes no leading plus, so one is removed here. "+-5" keeps its plus and
    // therefore fails instead of passing for -5.
    if (cell.starts_with('+') && !cell.starts_with("+-")) cell.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The number must fill the whole cell: "12k" fails, and so does "3.5" read as an int. Values
    // out of range, infinities and NaN fail too.
    if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(double(value))) return std::nullopt;
    return value;
}

// A cell that fails leaves no gap: 5, x, 7 becomes 5, 7, so a position in the list does not tell
// the row.
template <class Number>
void AppendIfNumber(std::vector<Number>& numbers, std::string_view cell) {
    if (const std::optional<Number> number = Parse<Number>(cell)) numbers.push_back(*number);
}

// `rows[n]` is `lines[n]` cut at every comma, quoted or not. The uncut lines are kept for the few
// cells that need quotes respected.
struct Sheet {
    explicit Sheet(std::string_view text) : lines(Split(text, "@ ")) {
        for (const std::string_view line : lines) rows.push_back(Split(line, ","));
    }

    Cells lines;
    std::vector<Cells> rows;
};

/// Reads one level's block from the top down. Each section is given the row at which the one above ended, and answers
/// the row at which it ends itself, or `kNoRow` when it runs out.
class BlockReader {
public:
    BlockReader(const Sheet& sheet, int firstColumn, BalanceTable& table)
        : _sheet(sheet), _firstColumn(firstColumn), _table(table) {}

    void Read() {
        // These entries, and the one for the prices below, are added before anything can return
        // early. Every level thus has its place in the three lists, and an index keeps meaning the
        // same level.
        _table.MerchantPrices.emplace_back();
        _table.MarketSettings.emplace_back();

        int row = ReadPrices(_table.LevelPrices.emplace_back());
        // Read before the early return, so a block that ends with its price list still gives its
        // starting money.
        AppendIfNumber(_table.StartingMoney, QuotedCell(kStartingMoneyRow, kCost));
        if (row == kNoRow) return;

        OrderedMap<std::string, int> marketPrices;
        row = ReadMarketPrices(row, marketPrices);
        if (!marketPrices.empty()) _table.MarketPrices.push_back(std::move(marketPrices));
        row = ReadMerchantPrices(row, _table.MerchantPrices.back());
        row = ReadBanditRewards(row);
        row = ReadRecords(row, "Gardens Settings:", &BlockReader::TryBuilding);
        row = ReadRecords(row, "Market Settings:", &BlockReader::TryGarden);
        ReadMarketSettings(row, _table.MarketSettings.back());
    }

private:
    /// Also the top row: after a section that ran out, the next one searches the block from there.
    static constexpr int kNoRow = 0;

    /// Reads a record named in a row from the rows below, and answers how many of those it used; 0 if there is none.
    using TryRecord = int (BlockReader::*)(int row);

    bool Has(int row) const { return row < Count(_sheet.rows); }
    // Below the last row every cell is empty, which is what stops the loops that do not ask `Has`.
    // A column beyond the row's end throws instead.
    std::string_view Raw(int row, Column column) const {
        return Has(row) ? _sheet.rows[row].at(_firstColumn + column) : "";
    }
    std::string Cell(int row, Column column) const { return Cleaned(Raw(row, column)); }
    // For cells that may have quoted commas to their left; cutting at those would shift the
    // column.
    std::string_view QuotedCell(int row, Column column) const {
        return SplitOutsideQuotes(_sheet.lines.at(row)).at(_firstColumn + column);
    }
    // Works on the raw cell, so a number in quotes counts as absent.
    std::optional<int> Setting(int row) const { return Parse<int>(Raw(row, kSetting)); }

    // A row without a name is passed over, whereas a name without a cost is the title of the next
    // section and ends this one.
    int ReadPrices(BalanceTable::Prices& prices) const {
        for (int row = kFirstPriceRow; Has(row); ++row) {
            const std::string name = Cell(row, kName);
            if (name.empty()) continue;
            if (Raw(row, kCost).empty()) return row;
            const std::optional<int> cost = Parse<int>(Cell(row, kCost));
            if (!cost) continue;

            // "Name #2" is a later purchase of "Name".
            const bool isLater = name.find('#') != name.npos;
            // "Barn" at 100 followed by "Barn #2" at 250 gives Barn the costs 100, 250. The number
            // after the # is not read: the order of rows decides. A later purchase whose first one
            // has not been listed above it is dropped.
            std::vector<int>* costs = isLater ? prices.Find(name.substr(0, name.find(" #"))) : &prices[name];
            if (costs) costs->push_back(*cost);
        }
        return kNoRow;
    }

    // The title row is the one that ended the section above, so reading begins below it. A price
    // that does not parse is skipped without ending the section.
    int ReadMarketPrices(int titleRow, OrderedMap<std::string, int>& prices) const {
        for (int row = titleRow + 1; Has(row); ++row) {
            if (Raw(row, kCost).empty()) return row;
            if (const std::optional<int> price = Parse<int>(Cell(row, kCost))) prices[Cell(row, kName)] = *price;
        }
        return kNoRow;
    }

    int ReadMerchantPrices(int titleRow, OrderedMap<std::string, MerchantPrice>& prices) const {
        for (int row = titleRow + 1; Has(row); ++row) {
            if (Raw(row, kCost).empty() || Raw(row, kSetting).empty()) return row;
            const std::optional<int> money = Parse<int>(Cell(row, kCost));
            const std::optional<int> amount = Parse<int>(Cell(row, kSetting));
            if (money && amount) prices[Cell(row, kName)] = {*money, *amount};
        }
        return kNoRow;
    }

    // The first row with another name ends the section, so a block without rewards adds none and
    // passes that row straight on.
    int ReadBanditRewards(int titleRow) {
        for (int row = titleRow + 1; Has(row); ++row) {
            if (Cell(row, kName) != "reward") return row;
            if (Raw(row, kCost).empty()) break;
            AppendIfNumber(_table.BanditRewards, Cell(row, kCost));
        }
        return kNoRow;
    }

    int ReadRecords(int row, std::string_view nextTitle, TryRecord tryRecord) {
        // A row that starts no record uses 0 rows below it, so the search moves on by one. A
        // factory in row 40 uses 3, and the next look is at row 44. An empty name, as found below
        // the sheet's end, stops the loop.
        for (; !Cell(row, kName).empty(); row += 1 + (this->*tryRecord)(row)) {
            if (Cell(row, kName) == nextTitle) return row;
        }
        return kNoRow;
    }

    // The kinds are tried in turn until one accepts the row. They differ in their labels alone,
    // and a kind that refuses must have stored nothing.
    int TryBuilding(int row) {
        if (const int used = TryHouse(row, {"Duration", "Item drop"}, _table.ProductionHouses)) return used;
        const HouseLabels butchery{"Production duration", "Items", "Overall Production Items"};
        if (const int used = TryHouse(row, butchery, _table.DeathHouses)) return used;
        return TryFactory(row);
    }

    struct HouseLabels {
        std::string_view duration;
        std::string_view items;
        std::optional<std::string_view> overallItems;
    };

    // Takes the labelled rows under the name in whatever order they come, up to the first foreign
    // label. Without an overall label the optional equals no text, so such a row ends an ordinary
    // house.
    int TryHouse(int nameRow, const HouseLabels& labels, std::vector<ProductionHouseData>& houses) const {
        ProductionHouseData house{Cell(nameRow, kName)};
        int row = nameRow + 1;
        for (;; ++row) {
            const std::string label = Cell(row, kName);
            if (label == labels.duration) {
                AppendIfNumber(house.Durations, Cell(row, kSetting));
            } else if (label == labels.items) {
                AppendIfNumber(house.ItemDrops, Cell(row, kSetting));
            } else if (label == labels.overallItems) {
                AppendIfNumber(house.OverallProductionItems, Cell(row, kSetting));
            } else {
                break;
            }
        }
        if (house.Durations.empty() || house.ItemDrops.empty()) return 0;
        houses.push_back(std::move(house));
        // With the name in row 20 and five labelled rows, the loop stops at row 26 and 26 - 20 - 1
        // gives 5.
        return row - nameRow - 1;
    }

    int TryFactory(int row) {
        // Only the first label is checked; output and duration are taken from the two rows after
        // it by position.
        if (Raw(row + 1, kName) != "Input amount") return 0;
        const DefaultFactoryData factory{Cell(row, kName), Setting(row + 1).value_or(0), Setting(row + 2).value_or(0),
                                         Parse<float>(Raw(row + 3, kSetting)).value_or(0)};
        // Zero stands for a cell that is missing or does not parse, so a record with a zero in it
        // is refused.
        if (factory.Input == 0 || factory.Output == 0 || factory.Duration == 0) return 0;
        _table.Factories.push_back(factory);
        return 3;
    }

    // Works as for factories, with two rows. The bounds are parsed as whole numbers, so "2.5"
    // refuses the record.
    int TryGarden(int row) {
        if (Raw(row + 1, kName) != "From") return 0;
        const int from = Setting(row + 1).value_or(0);
        const int to = Setting(row + 2).value_or(0);
        if (from == 0 || to == 0) return 0;
        _table.Gardens.push_back({Cell(row, kName), float(from), float(to)});
        return 2;
    }

    void ReadMarketSettings(int titleRow, MarketSettingsData& market) const {
        for (int row = titleRow + 1; !Cell(row, kName).empty(); ++row) {
            if (const int used = TryMarketGoods(row, market)) {
                // The loop's own step adds one more: goods in row 50 with two groups use 6 rows,
                // and the next look is at row 57.
                row += used;
            } else if (Cell(row, kName) == "Customer animation speed") {
                const std::optional<float> speed = Parse<float>(Cleaned(QuotedCell(row, kSetting)));
                market.CustomerAnimationSpeed = speed.value_or(market.CustomerAnimationSpeed);
                return;
            }
        }
    }

    /// Each of the two labels heads three rows: itself, a lower bound and an upper bound.
    int TryMarketGoods(int nameRow, MarketSettingsData& market) const {
        MarketResourceItem goods{Cell(nameRow, kName)};
        int used = 0;
        // Rows with other names are passed over, and only the radial speed label or the sheet's
        // end stops the search. Each goods needs that label last, to keep the next one's rows out.
        for (int row = nameRow + 1; Has(row); ++row) {
            if (Raw(row, kName) == "Minimal amount items in market") {
                // Counted even if the bounds do not parse, so that the caller still steps over the
                // whole group.
                used += 3;
                const std::optional<int> min = Setting(row + 1), max = Setting(row + 2);
                if (min && max) goods.ItemAmounts.push_back({Setting(row).value_or(0), {*min, *max}});
            } else if (Raw(row, kName) == "Radial speed over buyer") {
                used += 3;
                goods.OrderDuration = {float(Setting(row + 1).value_or(0)), float(Setting(row + 2).value_or(0))};
                break;
            }
        }
        if (goods.ItemAmounts.empty()) return 0;
        market.Items.push_back(std::move(goods));
        return used;
    }

    const Sheet& _sheet;
    int _firstColumn;
    BalanceTable& _table;
};

// Takes the sheet's first two columns, so the skins have to be the leftmost block. A name listed
// twice keeps its last price.
void ReadSkins(const Sheet& sheet, BalanceTable::Prices& prices) {
    for (int row = kFirstSkinRow; row < Count(sheet.rows); ++row) {
        const std::string name = Cleaned(sheet.rows[row].at(kName));
        const std::optional<int> price = Parse<int>(Cleaned(sheet.rows[row].at(kCost)));
        if (!name.empty() && price) prices[name] = {*price};
    }
}

}  // namespace

BalanceTable CsvReaderHelper::ReadTable(std::string_view text) {
    const Sheet sheet(text);
    const Cells& headers = sheet.rows.front();
    BalanceTable table;
    // Columns with an empty header belong to the block on their left. The headers from left to
    // right set the order of the levels.
    for (int column = 0; column < Count(headers); ++column) {
        if (headers[column] == "Skins") {
            ReadSkins(sheet, table.SkinsPrices);
        } else if (!headers[column].empty()) {
            BlockReader(sheet, column, table).Read();
        }
    }
    return table;
}

std::optional<ResourceType> CsvReaderHelper::ItemNameToResourceType(std::string_view name) {
    using enum ResourceType;
    // Several names differ from their enumerator, as "Turkey egg" does from `GobblerEgg`. Case
    // counts, so "milk" finds nothing.
    static constexpr std::pair<std::string_view, ResourceType> kNames[] = {
        {"Milk", Milk},
        {"Meat", Meat},
        {"Pumpkin", Pumpkin},
        {"Pumpkin pie", PumpkinPie},
        {"Wool", Wool},
        {"Cotton", Cotton},
        {"Jeans", Jeans},
        {"Hat", Hat},
        {"Sheep meat", SheepMeat},
        {"Corn", Corn},
        {"Turkey egg", GobblerEgg},
        {"Corn flour bag", FlourBag},
        {"Tobacco box", TobaccoBox},
        {"Turkey meat", GobblerCarcass},
        {"Indian hat", IndianHat},
        {"Planks for construction", Plank2},
        {"Brick for construction", Brick},
        {"Pig meat", PigMeat},
        {"Gun", Gun},
        {"Pot", Pot},
        {"Copper bar", CopperBar},
        {"Iron bar", MetalBar},
        {"Fish", Fish},
        {"Snake", Snake},
        {"Medicine", Medicine},
        {"Bear head", BearHead},
        {"Amulet", Amulet},
        {"Sunflower", Flower},
        {"Oil bottle", Oil},
        {"Boots", Boots},
        {"Snake egg", SnakeEgg},
    };
    for (const auto& [tableName, type] : kNames) {
        if (tableName == name) return type;
    }
    return std::nullopt;
}

}  // namespace core
