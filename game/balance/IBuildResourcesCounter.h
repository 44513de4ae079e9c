#pragma once

// The base scene's crystal counter, as the base module's BuildResources accessor sees it: told to
// show the balance again after every write through that accessor.
class IBuildResourcesCounter {
public:
    virtual ~IBuildResourcesCounter() = default;
    virtual void Redisplay() = 0;
};
