#pragma once

namespace QuovarExtentions {

// A data asset that starts once the first scene has loaded.
class INeedInitAfterLoad {
public:
    virtual ~INeedInitAfterLoad() = default;
    virtual void AfterLoad() = 0;

    // Start-up hook, after the first scene has loaded: AfterLoad on every data asset that implements
    // this, once, in the order the resource loader gives them.
    static void Init();
};
}  // namespace QuovarExtentions
