#pragma once

namespace Korvath::Vastrel::Economics {

// Which currency a view shows or a button pays with; an editor field.
enum class CurrencyType { Soft = 0, Solid = 1, Location = 2 };
}  // namespace Korvath::Vastrel::Economics
