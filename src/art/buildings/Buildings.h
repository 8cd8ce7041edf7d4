#pragma once

#include "art/buildings/BuildingKit.h"
#include "art/goods/Goods.h"
#include "engine/base/NamedEnum.h"

/// The buildings of a ranch, each centred on its origin with its front towards -z. The comments name the parts that
/// move or switch and, after "Marks", the named points. Those that take arguments are built anew on each call.
namespace art {

Emblem EmblemOf(Good good, Color backing = kCream);

NAMED_ENUM(Trade, Milking, Butchery, Birth, Shearing);

/// The floor of a production house. Its back half is walled and roofed; the front is an open porch between rails.
inline constexpr Vec2 kProductionHouseSize{4.2f, 3.8f};
/// "Level2" and "Level3" start hidden and add to what is shown; "Tool" swings about z while the house works.
/// Marks "Animal", "Worker", "Entrance" and "Smoke". `product` replaces the trade's own emblem.
ModelRef ProductionHouse(Trade trade, const Emblem& product = {});

inline constexpr Vec2 kMarketStallSize{3.1f, 1.4f};
/// Marks "Stock" (the middle of the counter top), "Seller", "Customer" and "Sign". Without an emblem it has a blank
/// board, 1.75 by 0.5, for lettering at "Sign".
ModelRef MarketStall(Color awning, const Emblem& emblem = {});

inline constexpr Vec2 kHayShedSize{3.4f, 2.2f};
/// "Bales" is the store inside. Marks "Front".
ModelRef HayShed();

inline constexpr Vec2 kTroughSize{2.2f, 0.86f};
/// "Fill1", "Fill2" and "Fill3" heap the feed ever higher; all start shown.
ModelRef Trough(Color feed = kHay);
ModelRef WaterTrough();

struct GateStyle {
    float width = 2.6f;  ///< Between its posts, along x.
    Color color = kCream;
    bool arch = false;
};
/// "LeafLeft" and "LeafRight" swing about y at their posts.
ModelRef Gate(const GateStyle& style = {});

inline constexpr Vec2 kStorageBarnSize{5.8f, 4.2f};
/// "DoorLeft" and "DoorRight" stand open and slide along x. Marks "Entrance".
ModelRef StorageBarn();

/// The hall; its chimney adds 1.4 on the right, and its belt 1.9 in front.
inline constexpr Vec2 kFactorySize{4.9f, 3.1f};
/// "Cog" turns about z. Marks "Smoke", "Intake", and "BeltStart" and "BeltEnd" on top of the belt.
ModelRef Factory(Color roof, const Emblem& emblem);

/// The house; its cage adds 1.2 in front.
inline constexpr Vec2 kJailSize{4.2f, 3.1f};
/// "CageDoor" swings about y. Marks "Cell", "Entrance" and "Sign" (a blank board, 2 by 0.6).
ModelRef Jail();

/// Its top is `kPalletHeight` up.
ModelRef Pallet(Vec2 size);

// Vehicles face +z. Their "FrontWheelLeft", "FrontWheelRight", "RearWheelLeft" and "RearWheelRight" turn about x.

/// Marks "Seat" and "Horse".
ModelRef CoveredWagon(Color paint = kPlum);
/// How the trolley and its coach are painted.
NAMED_ENUM(TrolleyPaint, Teal, GoldRush, Prairie, Midnight);

/// A hand car that stands on the rails' origin; "Lever" rocks about x. Marks "Rider".
ModelRef RailTrolley(TrolleyPaint paint = TrolleyPaint::Teal);
/// The open coach that it pulls. Marks "FrontSeat" and "RearSeat".
ModelRef RailCoach(TrolleyPaint paint = TrolleyPaint::Teal);

}  // namespace art
