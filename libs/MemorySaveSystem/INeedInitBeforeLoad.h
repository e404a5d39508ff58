#pragma once

namespace QuovarExtentions {

// A data asset that reads its records before the first scene loads.
class INeedInitBeforeLoad {
public:
    virtual ~INeedInitBeforeLoad() = default;
    virtual void BeforeLoad() = 0;

    // Start-up hook, before the first scene loads: BeforeLoad on every data asset that implements this,
    // once, in the order the resource loader gives them.
    static void Init();
};
}  // namespace QuovarExtentions
