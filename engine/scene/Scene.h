#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

// A loaded scene: an ordered list of root objects. Scenes are built in code by the builder
// registered under their name (SceneManager::registerScene).
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }

    GameObject* createRoot(const std::string& name);
    GameObject* addRoot(std::unique_ptr<GameObject> object);
    std::vector<GameObject*> rootObjects() const; // live (not destroyed) roots in order
    GameObject* findRoot(const std::string& name) const;
    int rootCount() const;

private:
    friend class GameObject;
    friend class SceneManager;
    std::unique_ptr<GameObject> take(GameObject* root);
    void insertRoot(std::unique_ptr<GameObject> object, int index = -1);
    // Closes the gaps roots taken out leave behind; they are left open until the list is
    // read in order, so taking out many roots one by one stays linear.
    void compactRoots();
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_; // null where a root was taken out
    size_t gaps_ = 0;
};

enum class LoadSceneMode { Single, Additive };

struct SceneLoadOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
};

// Loads are applied at the start of the next frame (before input), as a whole replacement
// or additively. A whole load destroys every root of every loaded scene except those kept
// by dontDestroyOnLoad.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void registerScene(const std::string& name, Builder builder);
    static bool hasScene(const std::string& name);

    static std::shared_ptr<SceneLoadOperation> loadScene(const std::string& name,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> unloadScene(const std::string& name);
    // Applies a load at once; for tests and for start-up before the first frame.
    static Scene& loadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* activeScene();
    static void setActiveScene(Scene* scene);
    static Scene* getSceneByName(const std::string& name);
    static std::vector<Scene*> loadedScenes(); // without the persistent scene
    static Scene& persistentScene();

    // Engine only.
    static void applyPendingLoads();
    static void releaseUnloaded();
    static void reset();
};

} // namespace Keldo::Engine
