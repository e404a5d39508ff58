#pragma once

namespace Core::FossilInstruments {

// Start-up, before the first scene: every instrument asset reads its record.
class FossilInstrumentsInit {
public:
    static void Init();
    // The instrument types for data files.
    static void RegisterTypes();
};
}  // namespace Core::FossilInstruments
